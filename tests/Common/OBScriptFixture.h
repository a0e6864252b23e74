// Tests of a script and its text: the engine started, measuring graphics, and a new script.
#pragma once

#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

#include "Common/OBSPTextEngineHooks.h"
#include "Common/OBScript.h"

#include <memory>

class OBScriptFixture : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        OBTxeTextFixture::SetUp();
        // One graphics factory at a time.
        mSurfaces.reset();
        auto graphics = std::make_unique<MeasuringGraphicsFactory>();
        mTxeGraphics = std::make_unique<MeasuringTxeFactory>(*graphics);
        mSurfaces = std::move(graphics);
        mScript = std::make_unique<OBScript>();
    }
    void TearDown() override
    {
        mScript.reset();
        mTxeGraphics.reset();
        OBTxeTextFixture::TearDown();
    }

    std::unique_ptr<MeasuringTxeFactory> mTxeGraphics;
    std::unique_ptr<OBScript> mScript;
};
