// An engine document over the real font's exact advances, drawing into an image of its own.
#pragma once

#include "TxeText/Macintosh/OMTextEngineGraphics.h"
#include "platform/DrawingPort.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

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

    OMTextEngineGraphics mGraphics;
    Drawing::ImagePort mImage{200, 40};
    txeMemoryGlobals mMemory{};
    txeGlobals mGlobals{};
    txeMemory mHandle = kTxeNoMemory;
    txeDocument* mDocument = nullptr;
};
