// Tests of styled texts drawing on the platform's ports: the engine started over the platform's graphics, with
// "Courier Ombrel" as the application's font.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Macintosh/graphics/OMGraphicsFactory.h"
#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "TxeText/Common/text/OBTxeEngine.h"

#include <gtest/gtest.h>

#include <string>

// Graphics may be a subclass of the platform's engine graphics that watches what the engine draws.
template <class Graphics = OMTextEngineGraphics>
class MacEngineFixtureOver : public testing::Test {
protected:
    void SetUp() override
    {
        OMGraphicsFactory::Install();
        txeInstallPlatformGraphics(&mGraphics);
        OBInitTxeEngine(mEngineCallbacks);
        OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
    }
    // After the texts and the ports the engine knew are gone.
    void TearDown() override
    {
        OBFontSpec::SetDefaultFontNameSource(nullptr);
        OBShutdownTxeEngine();
        txeInstallPlatformGraphics(nullptr);
    }

    // Set before SetUp to start the engine with a kind of text's hooks, as the program does for scripts.
    OBTxeCallbackInstaller mEngineCallbacks = nullptr;
    Graphics mGraphics;
};

using MacEngineFixture = MacEngineFixtureOver<>;
