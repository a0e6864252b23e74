// Tests of a screenplay document: a new one over a platform half that records, printing on Letter paper.
#pragma once

#include "Common/script-document/OBSPDocument.h"
#include "tests/Common/ElementShortcutsFixture.h"
#include "tests/TxeText/Common/LetterPrintFactory.h"
#include "tests/support/FakePlatformDocument.h"

#include <memory>

class SPDocumentFixture : public ElementShortcutsFixture {
protected:
    void SetUp() override
    {
        ElementShortcutsFixture::SetUp();
        if (!OBPrintFactory::Instance())
            mPrinting = std::make_unique<LetterPrintFactory>();
        mDocument = std::make_unique<OBSPDocument>(&mPlatform);
    }
    void TearDown() override
    {
        mDocument.reset();
        mPrinting.reset();
        ElementShortcutsFixture::TearDown();
    }

    FakePlatformDocument mPlatform;
    std::unique_ptr<LetterPrintFactory> mPrinting;
    std::unique_ptr<OBSPDocument> mDocument;
};
