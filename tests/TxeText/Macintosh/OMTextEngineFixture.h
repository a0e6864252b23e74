// An engine document over the real font's exact advances, drawing into an image of its own.
#pragma once

#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "platform/drawing/DrawingPort.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

// The graphics layer with counting a test can turn off, so that every text is measured on the port.
class OMSwitchableCountingGraphics : public OMTextEngineGraphics {
public:
    txeCountingFace CountingFace() const override { return counts ? OMTextEngineGraphics::CountingFace() : 0; }
    bool CountedPlaces(txeCountingFace face, const std::uint8_t* text, std::int32_t count, std::int32_t origin,
                       std::int32_t* places) const override
    {
        const bool countedAll = OMTextEngineGraphics::CountedPlaces(face, text, count, origin, places);
        counted += countedAll ? count : 0;
        return countedAll;
    }
    bool counts = true;
    mutable std::int32_t counted = 0;  // characters whose places were counted
};

class OMTextEngineFixture : public testing::Test {
protected:
    void SetUp() override
    {
        txeInstallPlatformGraphics(&mGraphics);
        txeInitMemoryGlobals(&mMemory, 0);
        txeInitGlobals(&mGlobals, &mMemory);
        mHandle = txeNewDocument(&mGlobals);
        mDocument = static_cast<txeDocument*>(txeUseMemory(mHandle));
        mDocument->device.port = mDocument->device.portOfRecord = mGraphics.PortId(mImage);
    }
    void TearDown() override
    {
        mGraphics.ForgetPort(mImage);
        txeUnuseMemory(mHandle);
        txeDisposeDocument(mHandle);
        txeDisposeGlobals(&mGlobals);
        txeDisposeMemoryGlobals(&mMemory);
        txeInstallPlatformGraphics(nullptr);
    }

    OMSwitchableCountingGraphics mGraphics;
    Drawing::ImagePort mImage{200, 40};
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};
