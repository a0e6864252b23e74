// The platform-neutral half of the page-layout sheet: gives a document's text the four margins the user entered and
// lays it out anew on the paper its document prints on.
#pragma once

#include "Core/Common/printing/OBPrintSpec.h"

#include <cstdint>
#include <utility>

class OBMultiPageText;

class OBDocumentMarginsPage {
public:
    // The text must outlive the page.
    OBDocumentMarginsPage(OBMultiPageText& text, OBPrintSpec paper) : mText(&text), mPaper(std::move(paper)) {}
    virtual ~OBDocumentMarginsPage() = default;

    // Each in points.
    virtual std::int32_t GetTopMargin() = 0;
    virtual std::int32_t GetBottomMargin() = 0;
    virtual std::int32_t GetHeaderMargin() = 0;
    virtual std::int32_t GetFooterMargin() = 0;

    void Apply();

private:
    OBMultiPageText* mText;
    OBPrintSpec mPaper;
};
