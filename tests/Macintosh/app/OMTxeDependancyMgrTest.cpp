/*
 * Checks that starting the manager brings up the text engine with the program's read and font
 * hooks registered under their keys, and that stopping it leaves no engine globals.
 */
#include "Macintosh/app/OMTxeDependancyMgr.h"

#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeFileHooks.h"
#include "text-engine/txeFileHandlers.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

namespace {

txeFileHandlerProc ReaderOf(std::int16_t key)
{
    txeGlobals* globals = OBTxeEngineGlobals();
    std::int32_t index = 0;
    const txeFileHandler* handler = txeFindFileHandler(globals->handlerList, key, &index);
    if (!handler)
        return nullptr;
    const txeFileHandlerProc reader = handler->readHandler;
    // The procedure is copied out before the list is released, since the handler points into the
    // list's memory. A key that is not found returns earlier and releases nothing.
    txeUnuseMemory(globals->handlerList);
    return reader;
}

TEST(OMTxeDependancyMgrTest, StartingGivesTheEngineTheTextsFileHandlersAndStoppingEndsIt)
{
    OMTxeDependancyMgr manager;
    manager.StartOnce();
    ASSERT_NE(OBTxeEngineGlobals(), nullptr);
    EXPECT_EQ(ReaderOf(2), OBTxeTextReadHook);
    EXPECT_EQ(ReaderOf(24), OBTxeFontHook);

    manager.Stop();
    EXPECT_EQ(OBTxeEngineGlobals(), nullptr);
}

} // namespace
