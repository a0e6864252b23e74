// An editing document with helpers that set and read formatting character by character.
#pragma once

#include "tests/text-engine/txeEditingFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeRangeFormat.h"

#include <string>
#include <vector>

// Index into styleValues that the bold helpers set and read.
inline constexpr int kTestBold = 1;

class txeFormatFixture : public txeEditingFixture {
public:
    // Values and a mask that select one style value.
    static void StyleValueRecords(int value, std::int16_t setting, txeStyleRecord* values, txeStyleRecord* mask)
    {
        // Both records start as zeros, and the -1 sets all bits of a single mask field, so
        // applying the pair leaves the other style fields alone.
        txeInitStyleInfo(values, 0);
        txeInitStyleInfo(mask, 0);
        values->styleValues[value] = setting;
        mask->styleValues[value] = -1;
    }

protected:
    void SetStyleValue(const txeOffsetPair* range, int value, std::int16_t setting,
                       std::int16_t drawMode = kTxeDrawNone)
    {
        txeStyleRecord values;
        txeStyleRecord mask;
        StyleValueRecords(value, setting, &values, &mask);
        txeSetStyleInfo(mHandle, range, &values, &mask, drawMode);
    }
    void Bold(std::int32_t start, std::int32_t end)
    {
        // The end offset is exclusive, as in the one-character range of StyleOf.
        const txeOffsetPair range{start, end};
        SetStyleValue(&range, kTestBold, 1);
    }
    void SetLeftIndent(std::int32_t start, std::int32_t end, std::int32_t indent)
    {
        const txeOffsetPair range{start, end};
        // The mask selects only the first of the three indents, so the two zeros beside the new
        // value are not applied.
        txeSetIndents(mHandle, &range, {indent, 0, 0}, {-1, 0, 0}, kTxeDrawNone);
    }

    txeStyleRecord StyleOf(std::int32_t offset)
    {
        // A range of one character holds a single style, so no field can vary within it and the
        // mask can be ignored.
        const txeOffsetPair range{offset, offset + 1};
        txeStyleRecord values;
        txeStyleRecord mask;
        txeGetStyleInfo(mHandle, &range, txeInfoMask::SameThroughout, &values, &mask);
        return values;
    }
    txeParRecord ParOf(std::int32_t offset)
    {
        // An empty range is enough here, unlike for StyleOf, because the paragraph is found from
        // the offset alone.
        const txeOffsetPair range{offset, offset};
        txeParRecord values;
        txeParRecord mask;
        txeGetParInfo(mHandle, &range, txeInfoMask::SameThroughout, &values, &mask);
        return values;
    }
    // One letter per character: B bold, . plain.
    std::string BoldMap()
    {
        std::string map;
        // Any non-zero setting counts as bold, including -1.
        for (std::int32_t offset = 0; offset < mDocument->textSize; ++offset)
            map += StyleOf(offset).styleValues[kTestBold] ? 'B' : '.';
        return map;
    }
    // One number per character: the left indent of its paragraph.
    std::vector<std::int32_t> IndentMap()
    {
        std::vector<std::int32_t> map;
        // A paragraph's indent appears once for each of its characters, so the map has textSize
        // entries, not one per paragraph.
        for (std::int32_t offset = 0; offset < mDocument->textSize; ++offset)
            map.push_back(ParOf(offset).leftIndent);
        return map;
    }
};
