/*
 * Keeps a linked stack of try frames in the globals and turns error codes into C++ exceptions. A
 * push is balanced either by a pop or by a throw, which unlinks the top frame itself. With no
 * frame left, the failure leaves as txeEngineException instead of txeRaise.
 */
#include "text-engine/txeFailure.h"

#include <string>

txeEngineException::txeEngineException(txeErrorCode code)
    : OBException("The text engine failed with error " + std::to_string(code) + ".", code)
{
}

void txePushTry(txeMemoryGlobals* globals, txeTryFrame* frame)
{
    // The frame is linked, not copied, so it must outlive its time on the stack.
    frame->link = globals->topFrame;
    globals->topFrame = frame;
    globals->lastError = 0;
}

namespace {

[[noreturn]] void FailWithNoFrame(txeMemoryGlobals* globals, txeErrorCode code, std::int32_t argument)
{
    if (globals->noFrameHandler) {
        globals->noFrameHandler(globals, code, argument);
        throw txeEngineException(code);
    }
    // Here the caller's code is replaced by kTxeNoTryFrame; after txeThrow, lastError still holds
    // the original.
    if (globals->failureProc)
        globals->failureProc(kTxeNoTryFrame, 0);
    throw txeEngineException(kTxeNoTryFrame);
}

} // namespace

void txePopTry(txeMemoryGlobals* globals)
{
    if (!globals->topFrame)
        FailWithNoFrame(globals, kTxeNoTryFrame, 0);
    globals->topFrame = globals->topFrame->link;
}

void txeThrow(txeMemoryGlobals* globals, txeErrorCode code, std::int32_t argument)
{
    globals->throwArgument = argument;
    globals->lastError = code;
    txeTryFrame* frame = globals->topFrame;
    if (!frame)
        FailWithNoFrame(globals, code, argument);
    // Unlinked before the raise, so whoever catches it must not call txePopTry for this frame.
    globals->topFrame = frame->link;
    throw txeRaise{code, frame};
}

void txeThrowUnless(txeMemoryGlobals* globals, txeErrorCode tolerated, std::int32_t error)
{
    // Zero never throws, whatever code is tolerated.
    if (error != 0 && error != tolerated)
        txeThrow(globals, static_cast<txeErrorCode>(error), 0);
}

txeErrorCode txeMapFileError(std::int32_t platformError)
{
    switch (platformError) {
    case 0:
        return 0;
    case -61:
    case -54:
        return -54;
    case -45:
        return -45;
    case -44:
        return -44;
    case -40:
    case -39:
        return -39;
    case -38:
        return -38;
    case -34:
    case -33:
        return -34;
    // Any unlisted code, positive ones included, becomes -36.
    default:
        return -36;
    }
}

void txeReportFailure(txeErrorCode code, std::int32_t)
{
    throw txeEngineException(code);
}
