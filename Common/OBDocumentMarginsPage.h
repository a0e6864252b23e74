// The platform-neutral half of the page-layout sheet: gives a document's text the four margins the user entered and
// lays it out anew on the default paper.
#pragma once

#include <cstdint>

class OBMultiPageText;

class OBDocumentMarginsPage {
public:
    // The text must outlive the page.
    explicit OBDocumentMarginsPage(OBMultiPageText& text) : mText(&text) {}
    virtual ~OBDocumentMarginsPage() = default;

    // Each in points.
    virtual std::int32_t GetTopMargin() = 0;
    virtual std::int32_t GetBottomMargin() = 0;
    virtual std::int32_t GetHeaderMargin() = 0;
    virtual std::int32_t GetFooterMargin() = 0;

    void Apply();

private:
    OBMultiPageText* mText;
};
