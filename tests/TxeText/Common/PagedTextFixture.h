// Tests of texts laid out on pages: measuring graphics and, unless the platform's printing is linked in, US Letter as
// the printer's default paper.
#pragma once

#include "tests/TxeText/Common/LetterPrintFactory.h"
#include "tests/TxeText/Common/MeasuringGraphics.h"
#include "tests/TxeText/Common/OBTxeTextFixture.h"

class PagedTextFixture : public OBTxeTextFixture {
protected:
    void SetUp() override
    {
        OBTxeTextFixture::SetUp();
        mSurfaces.reset();
        auto factory = std::make_unique<MeasuringGraphicsFactory>();
        mGraphicsFactory = factory.get();
        mSurfaces = std::move(factory);
        mTxeGraphics = std::make_unique<MeasuringTxeFactory>(*mGraphicsFactory);
        // A binary whose platform installed its own printing lays out on that platform's paper.
        if (!OBPrintFactory::Instance())
            mPrinting = std::make_unique<LetterPrintFactory>();
    }
    void TearDown() override
    {
        mPrinting.reset();
        mTxeGraphics.reset();
        OBTxeTextFixture::TearDown();
    }

    MeasuringGraphicsFactory* mGraphicsFactory = nullptr;
    std::unique_ptr<MeasuringTxeFactory> mTxeGraphics;
    std::unique_ptr<LetterPrintFactory> mPrinting;
};
