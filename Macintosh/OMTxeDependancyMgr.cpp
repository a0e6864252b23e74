/*
 * Starts the text engine at most once and shuts it down in Stop or the destructor.
 */
#include "Macintosh/OMTxeDependancyMgr.h"

#include "Common/OBSPTextEngineHooks.h"
#include "TxeText/Common/OBTxeEngine.h"
#include "text-engine/txePlatformGraphics.h"

OMTxeDependancyMgr::~OMTxeDependancyMgr()
{
    try {
        Stop();
    } catch (...) {
    }
}

void OMTxeDependancyMgr::StartOnce()
{
    if (mStarted)
        return;
    Start();
    // Set only after Start returns, so a throw leaves StartOnce free to try again.
    mStarted = true;
}

void OMTxeDependancyMgr::Stop()
{
    if (!mStarted)
        return;
    ShutDownEngine();
    mStarted = false;
}

void OMTxeDependancyMgr::Start()
{
    txeInstallPlatformGraphics(&mGraphics);
    OBInitTxeEngine(OBInstallSPTextEngineHooks);
}


void OMTxeDependancyMgr::ShutDownEngine()
{
    OBShutdownTxeEngine();
    // Removed last, the reverse of Start.
    txeInstallPlatformGraphics(nullptr);
}
