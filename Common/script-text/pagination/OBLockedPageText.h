// What the locked pages ask of the text that owns them: its pages, its length and its selection.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBLockedPageText {
public:
    enum class Layout { AsItStands, LayOutFirst };

    virtual ~OBLockedPageText() = default;

    // Lays out the whole text first.
    virtual std::int32_t PageCount() = 0;
    // The start of a page counted from 0; the text's length past the last page.
    virtual std::int32_t PageStart(std::int32_t page) = 0;
    // The page, counted from 0, that holds the offset.
    virtual std::int32_t PageOfOffset(std::int32_t offset, Layout layout) = 0;
    virtual std::int32_t TextLength() const = 0;
    virtual OBGenericRange<std::int32_t> Selection() const = 0;
    // The number the first page shows.
    virtual std::int32_t FirstPageNumber() const = 0;
    // The highest revision set index among the revised text and deletion points of a page; -1 when none.
    virtual std::int32_t RevisionIndexOfPage(std::int32_t page) = 0;
    virtual void InvalidateRange(OBGenericRange<std::int32_t> range) = 0;
};
