/*
 * Starts and stops the text engine for the program, with one flag that makes a repeated start or
 * stop do nothing. Starting puts the graphics and the font name source in place before the engine
 * is initialised; stopping shuts the engine down before its graphics are withdrawn.
 */
#include "Macintosh/app/OMTxeDependancyMgr.h"

#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "text-engine/txePlatformGraphics.h"

OMTxeDependancyMgr::~OMTxeDependancyMgr()
{
    // An exception leaving a destructor would end the program, so a failing shutdown is swallowed
    // here.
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
    // Set after Start returns, so a start that throws can be tried again.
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
    // Texts measure and draw through the platform's graphics, in the program's own font unless told otherwise.
    OMGraphicsFactory::Install();
    OBFontSpec::SetDefaultFontNameSource([] { return std::string(kDefaultFontName); });
    txeInstallPlatformGraphics(&mGraphics);
    OBInitTxeEngine(OBInstallSPTextEngineHooks);
}


void OMTxeDependancyMgr::ShutDownEngine()
{
    OBFontSpec::SetDefaultFontNameSource(nullptr);
    OBShutdownTxeEngine();
    // The engine was given the address of a member, which must be withdrawn before this object
    // goes.
    txeInstallPlatformGraphics(nullptr);
}
