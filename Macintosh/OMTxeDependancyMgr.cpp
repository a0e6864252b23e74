#include "Macintosh/OMTxeDependancyMgr.h"

#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"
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
    txeInitMemoryGlobals(&mMemory, 0);
    txeInitGlobals(&mGlobals, &mMemory);
}

void OMTxeDependancyMgr::ShutDownEngine()
{
    txeDisposeGlobals(&mGlobals);
    txeDisposeMemoryGlobals(&mMemory);
    txeInstallPlatformGraphics(nullptr);
}
