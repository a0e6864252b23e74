// Per-paragraph records of a text, kept in step with its edits.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>

class OBAbstractParagraphRun;
class OBTxeWrapper;

class OBAbstractParagraphDataMgr {
public:
    virtual ~OBAbstractParagraphDataMgr() = default;

    // delta characters inserted at the offset, or -delta deleted from it.
    virtual void TextChanged(std::int32_t offset, std::int32_t delta) = 0;
    // With afterEnd false, the last run starting at or before the offset; with it true, the number of leading
    // runs that end at or before it. -1 without runs, and for an index beyond what 16 bits hold.
    virtual std::int16_t FindRunIndex(std::int32_t offset, bool afterEnd) const = 0;
    // A copy of the run, fitted to the paragraph at the offset, whether or not that paragraph has one already.
    // A run of another kind throws std::bad_cast and leaves a blank run there.
    virtual void SetRunAt(const OBAbstractParagraphRun& run, std::int32_t offset) = 0;
    // A blank run with the unset range, placed after every run that ends at or before the offset.
    virtual OBAbstractParagraphRun* InsertRunAt(std::int32_t offset) = 0;
    // The last run holding the offset (an empty run holds everything from its start); null when none does.
    virtual OBAbstractParagraphRun* FindRunAt(std::int32_t offset) = 0;
    // Null outside the run list.
    virtual OBAbstractParagraphRun* RunAt(std::int32_t index) = 0;

    // Set once by the owning text.
    void SetText(OBTxeWrapper* text) { mText = text; }
    OBTxeWrapper* Text() const { return mText; }

protected:
    // The engine paragraph holding the offset, end exclusive.
    OBGenericRange<std::int32_t> ParagraphAt(std::int32_t offset) const;

private:
    OBTxeWrapper* mText = nullptr;
};
