// The engine's failure scheme: error codes raised to the nearest try frame, and the map of file-system errors.
//
// A try frame is a C++ exception handler linked into the memory globals' chain, so the chain order, the clearing of
// the last error at each push and the no-frame path hold however deep the raise happens.
#pragma once

#include "Core/Common/base/OBException.h"
#include "text-engine/txeRecords.h"

#include <utility>

struct txeTryFrame {
    txeTryFrame* link = nullptr;
};

// What reaches the application when the engine fails with nowhere to go: it carries the engine's code.
class txeEngineException : public OBException {
public:
    explicit txeEngineException(txeErrorCode code);
};

// The unwinding of one raise to the frame it is meant for; never escapes a txeTry.
struct txeRaise {
    txeErrorCode code;
    const txeTryFrame* frame;
};

void txePushTry(txeMemoryGlobals* globals, txeTryFrame* frame);

// Closes the top frame; with no frame open this is itself a failure with no frame.
void txePopTry(txeMemoryGlobals* globals);

// Unwinds to the top frame with the code; with no frame, calls the no-frame handler or the failure procedure, and
// throws txeEngineException should either return, so that a failure is never taken for success.
[[noreturn]] void txeThrow(txeMemoryGlobals* globals, txeErrorCode code, std::int32_t argument);

// Raises the error unless it is 0 or the tolerated code.
void txeThrowUnless(txeMemoryGlobals* globals, txeErrorCode tolerated, std::int32_t error);

// The engine's code for a platform file error; anything unknown is an input/output error (-36).
txeErrorCode txeMapFileError(std::int32_t platformError);

// The default failure procedure: throws txeEngineException with the code to the application, which reports it.
[[noreturn]] void txeReportFailure(txeErrorCode code, std::int32_t argument);

// Runs work inside a try frame; a raise inside it calls onFailure with the code, the frame already closed. Other
// exceptions pass through with the frame closed.
template <class Work, class OnFailure>
void txeTry(txeMemoryGlobals* globals, Work&& work, OnFailure&& onFailure)
{
    txeTryFrame frame;
    txePushTry(globals, &frame);
    try {
        std::forward<Work>(work)();
    } catch (const txeRaise& raise) {
        if (raise.frame != &frame)
            throw;
        std::forward<OnFailure>(onFailure)(raise.code);
        return;
    } catch (...) {
        globals->topFrame = frame.link;
        throw;
    }
    txePopTry(globals);
}

// The engine's usual pattern: on failure release what the work holds, then raise the same code and argument again.
template <class Work, class Release>
void txeTryOrRelease(txeMemoryGlobals* globals, Work&& work, Release&& release)
{
    txeTry(globals, std::forward<Work>(work), [&](txeErrorCode code) {
        std::forward<Release>(release)();
        txeThrow(globals, code, globals->throwArgument);
    });
}
