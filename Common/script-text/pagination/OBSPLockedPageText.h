// A script's text as its locked pages see it.
#pragma once

#include "Common/script-text/pagination/OBLockedPageText.h"

class OBSPText;

class OBSPLockedPageText : public OBLockedPageText {
public:
    explicit OBSPLockedPageText(OBSPText& text) : mText(text) {}

    std::int32_t PageCount() override;
    std::int32_t PageStart(std::int32_t page) override;
    std::int32_t PageOfOffset(std::int32_t offset, Layout layout) override;
    std::int32_t TextLength() const override;
    OBGenericRange<std::int32_t> Selection() const override;
    std::int32_t FirstPageNumber() const override;
    // Only the deletion points count until the text's revised runs can be asked.
    std::int32_t RevisionIndexOfPage(std::int32_t page) override;
    void InvalidateRange(OBGenericRange<std::int32_t> range) override;

private:
    OBSPText& mText;
};
