/*
 * Checks how style, paragraph and font records are stored once and shared, and how records are
 * resolved against sheets, compared, copied and matched through masks. A typical test copies entry
 * 0 of a list, changes a few fields, adds the result and reads the stored record back by the
 * returned index. Adding an equal record must return the earlier index and leave the record count
 * alone. The tests pass a separate record to each add, so nothing one add does to its argument can
 * influence the next lookup.
 */
#include "text-engine/txeFormatRecords.h"

#include "tests/text-engine/txeTextFixture.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>

namespace {

class txeFormatRecordsTest : public txeTextFixture {
protected:
    txeStyleRecord StoredStyle(std::int32_t index)
    {
        txeStyleRecord style;
        txeGetRecord(mDocument->styles, index, &style);
        return style;
    }
    txeParRecord StoredPar(std::int32_t index)
    {
        txeParRecord paragraph;
        txeGetRecord(mDocument->paragraphs, index, &paragraph);
        return paragraph;
    }
    // Starts from the stored entry 0, so the result differs from it in one style value and every
    // other field already has a valid setting.
    txeStyleRecord Bold()
    {
        txeStyleRecord style = StoredStyle(0);
        style.styleValues[0] = 1;
        return style;
    }
    std::int32_t StyleCount() { return txeGetRecordCount(mDocument->styles); }

    // Builds the same name in either stored form: zero-terminated with flag bit 0x1 set, or with a
    // length byte in front and the flag clear. The record is zeroed first, which supplies the
    // terminator, so the name must leave one byte of the field free.
    static txeFontRecord Font(const char* name, bool zeroTerminated)
    {
        txeFontRecord font{};
        const auto length = static_cast<std::uint8_t>(std::strlen(name));
        if (zeroTerminated) {
            std::memcpy(font.fontName, name, length);
            font.fontFlags = 0x1;
        } else {
            font.fontName[0] = length;
            std::memcpy(font.fontName + 1, name, length);
        }
        return font;
    }
};

TEST_F(txeFormatRecordsTest, EqualStyleIsSharedWhateverItsUsesAndFlags)
{
    txeStyleRecord bold = Bold();
    const std::uint16_t first = txeAddStyle(mDocument, kTxeSetRecordNotice, &bold);
    txeStyleRecord again = Bold();
    // Use count and record flags are bookkeeping and take no part in the comparison, so these
    // values must not cause a third record beside entry 0 and the bold one.
    again.useCount = 40;
    again.recordFlags = 0x1000;
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &again), first);
    EXPECT_EQ(StyleCount(), 2);
    txeStyleRecord plain = StoredStyle(0);
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &plain), 0);
}

TEST_F(txeFormatRecordsTest, PaddingBetweenFieldsNeverMakesTwoRecords)
{
    // The gap runs from the end of backColor to styleFlags. Its bytes belong to no field, so a
    // plain comparison of memory would see differences that have no meaning.
    constexpr std::size_t gapStart = offsetof(txeStyleRecord, backColor) + sizeof(txeColor);
    constexpr std::size_t gapEnd = offsetof(txeStyleRecord, styleFlags);
    static_assert(gapEnd > gapStart, "the style record has padding before its 32-bit fields");
    txeStyleRecord bold = Bold();
    const std::uint16_t first = txeAddStyle(mDocument, kTxeSetRecordNotice, &bold);
    txeStyleRecord noisy = Bold();
    std::memset(reinterpret_cast<std::uint8_t*>(&noisy) + gapStart, 0xA5, gapEnd - gapStart);
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &noisy), first);
    EXPECT_EQ(StyleCount(), 2);
    txeStyleRecord source = Bold();
    std::memset(reinterpret_cast<std::uint8_t*>(&source) + gapStart, 0x5A, gapEnd - gapStart);
    txeStyleRecord mask;
    txeInitStyleInfo(&mask, 0xFF);
    // The mask has all its bits set and the source's gap holds 0x5A, yet the copy reports no
    // change and the match succeeds, because the fields themselves are equal.
    EXPECT_FALSE(txeCopyMaskedFields(&noisy, &source, &mask, sizeof noisy));
    EXPECT_TRUE(txeMatchMasked(&noisy, &source, &mask, nullptr, sizeof noisy));
}

TEST_F(txeFormatRecordsTest, NonSheetCarriesTheNegatedSheetIdAndIsFoundAgain)
{
    txeStyleRecord fromSheet = Bold();
    fromSheet.styleSheetId = 5;
    const std::uint16_t index = txeAddStyle(mDocument, kTxeSetRecordNotice, &fromSheet);
    // Stored through this notice, sheet id 5 becomes -5, which tells the record apart from the
    // sheet itself. A lookup has to allow for the negation, or the second add with id 5 would
    // store a duplicate.
    EXPECT_EQ(StoredStyle(index).styleSheetId, -5);
    txeStyleRecord again = Bold();
    again.styleSheetId = 5;
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &again), index);
}

TEST_F(txeFormatRecordsTest, SheetKeepsItsIdAndAUseAndOnlyTheKeptFlagBits)
{
    txeStyleRecord sheet = Bold();
    sheet.styleSheetId = 3;
    // kTxeStoreAsSheet is an instruction to the add and is not kept, while the 0x3000 bits are
    // stored. The id also stays positive here, unlike that of an ordinary record.
    sheet.recordFlags = kTxeStoreAsSheet | 0x3000;
    const std::uint16_t index = txeAddStyle(mDocument, kTxeNewSheetNotice, &sheet);
    const txeStyleRecord stored = StoredStyle(index);
    EXPECT_EQ(stored.styleSheetId, 3);
    EXPECT_EQ(stored.useCount, 1);
    EXPECT_EQ(stored.recordFlags, 0x3000u);
    std::uint16_t found = 0;
    ASSERT_NE(txeFindStyleSheet(mDocument, 3, &found), nullptr);
    // A successful find leaves the style list in use, so the caller has to release it. The later
    // search for id 0 returns null and needs no release.
    txeUnuseMemory(mDocument->styles);
    EXPECT_EQ(found, index);
    EXPECT_EQ(txeFindStyleSheet(mDocument, 0, nullptr), nullptr);
}

TEST_F(txeFormatRecordsTest, ParagraphIndentsAreClampedOnceAndTheUnclampedRecordFindsThem)
{
    struct Case {
        std::int32_t left, first, storedLeft, storedFirst;
    };
    // Left and right indents are raised to at least 0, and the first-line indent to at least minus
    // the left one. So left 30 with first -50 stores -30, and left -10 with first -20 stores 0 and
    // 0.
    for (const Case& c : {Case{-10, -20, 0, 0}, Case{30, -50, 30, -30}, Case{12, 6, 12, 6}}) {
        txeParRecord paragraph = StoredPar(0);
        paragraph.leftIndent = c.left;
        paragraph.firstIndent = c.first;
        paragraph.rightIndent = -4;
        const std::uint16_t index = txeAddPar(mDocument, kTxeSetRecordNotice, &paragraph);
        const txeParRecord stored = StoredPar(index);
        EXPECT_EQ(stored.leftIndent, c.storedLeft);
        EXPECT_EQ(stored.firstIndent, c.storedFirst);
        EXPECT_EQ(stored.rightIndent, 0);
        const std::int32_t count = txeGetRecordCount(mDocument->paragraphs);
        // The same unclamped values are added again. They match the stored record only if clamping
        // comes before the search, and otherwise each add would grow the list.
        txeParRecord same = StoredPar(0);
        same.leftIndent = c.left;
        same.firstIndent = c.first;
        same.rightIndent = -4;
        EXPECT_EQ(txeAddPar(mDocument, kTxeSetRecordNotice, &same), index);
        EXPECT_EQ(txeGetRecordCount(mDocument->paragraphs), count);
    }
}

TEST_F(txeFormatRecordsTest, FontsAreIdentifiedByNameInEitherForm)
{
    txeFontRecord prefixed = Font("Times", false);
    prefixed.fontFamily = 20;
    const std::int32_t index = txeAddFont(mDocument, &prefixed);
    ASSERT_GT(index, 0);
    // Only the name identifies a font, so the other form with family 99 finds the first record,
    // whose family stays 20.
    txeFontRecord terminated = Font("Times", true);
    terminated.fontFamily = 99;
    EXPECT_EQ(txeAddFont(mDocument, &terminated), index);
    txeFontRecord stored;
    txeGetRecord(mDocument->fonts, index, &stored);
    EXPECT_EQ(stored.fontFamily, 20);
    // A name that merely begins with a stored one must not match it.
    txeFontRecord other = Font("Timesx", true);
    EXPECT_NE(txeAddFont(mDocument, &other), index);
    // A font without a name is not stored, and -1 is returned in place of an index.
    txeFontRecord empty{};
    EXPECT_EQ(txeAddFont(mDocument, &empty), -1);
}

TEST_F(txeFormatRecordsTest, SmallCapitalsMakeADerivedRecordOfTheScaledSize)
{
    struct Case {
        std::int16_t value;
        std::int32_t points, derivedPoints;
    };
    // The style value is a percentage, and -1 gives three quarters: 12 points become 9. Fractions
    // are dropped, so 75 percent of 10 is 7 and 50 percent of 13 is 6. Point sizes hold whole
    // points in the upper 16 bits, hence the shifts.
    for (const Case& c : {Case{-1, 12, 9}, Case{75, 10, 7}, Case{50, 13, 6}}) {
        txeStyleRecord style = StoredStyle(0);
        style.styleValues[kTxeSmallCapsValue] = c.value;
        style.pointSize = c.points << 16;
        const std::uint16_t index = txeAddStyle(mDocument, kTxeSetRecordNotice, &style);
        // The main record refers to its reduced companion by index. The companion has small
        // capitals turned off and an ascent that follows its own size, such as 6 for 9 points.
        const txeStyleRecord derived = StoredStyle(StoredStyle(index).smallCapsIndex);
        EXPECT_EQ(derived.pointSize, c.derivedPoints << 16) << c.value;
        EXPECT_EQ(derived.styleValues[kTxeSmallCapsValue], 0);
        EXPECT_EQ(derived.ascent, c.derivedPoints * 3 / 4);
    }
}

TEST_F(txeFormatRecordsTest, AStaleSmallCapitalsIndexNeverStoresARecordTwice)
{
    txeStyleRecord capitals = StoredStyle(0);
    capitals.styleValues[kTxeSmallCapsValue] = -1;
    const txeStyleRecord stored = StoredStyle(txeAddStyle(mDocument, kTxeSetRecordNotice, &capitals));
    // The copy still carries the index of the companion made for the old size. Neither the first
    // add at 14 points nor the repeated one may treat that leftover index as part of the style's
    // identity.
    txeStyleRecord larger = stored;
    larger.pointSize = 14 << 16;
    const std::uint16_t index = txeAddStyle(mDocument, kTxeSetRecordNotice, &larger);
    const std::int32_t count = StyleCount();
    txeStyleRecord again = stored;
    again.pointSize = 14 << 16;
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &again), index);
    txeStyleRecord plain = stored;
    // With small capitals off the style equals entry 0 again, whatever companion index it still
    // holds.
    plain.styleValues[kTxeSmallCapsValue] = 0;
    EXPECT_EQ(txeAddStyle(mDocument, kTxeSetRecordNotice, &plain), 0);
    EXPECT_EQ(StyleCount(), count);
}

TEST_F(txeFormatRecordsTest, ResolvingMergesTheSheet)
{
    txeStyleRecord sheet = StoredStyle(0);
    sheet.styleValues[0] = -1;
    sheet.styleValues[1] = 0;
    sheet.pointSize = 18 << 16;
    sheet.styleSheetId = 2;
    sheet.recordFlags = kTxeStoreAsSheet;
    txeAddStyle(mDocument, kTxeNewSheetNotice, &sheet);
    txeStyleRecord style = Bold();
    style.styleValues[1] = 1;
    // The style names its sheet by id in this style value, and the resolved record has it reset to
    // 0.
    style.styleValues[kTxeSheetValue] = 2;
    txeStyleRecord resolved;
    txeFontRecord font;
    txeResolveStyle(mDocument, &style, &resolved, &font, 0);
    // The style's 1 over the sheet's -1 resolves to -2, while over the sheet's 0 it stays 1. The
    // size comes from the sheet, and the ascent follows it: 18 * 3 / 4 is 13 in whole numbers.
    EXPECT_EQ(resolved.styleValues[0], -2);
    EXPECT_EQ(resolved.styleValues[1], 1);
    EXPECT_EQ(resolved.pointSize, 18 << 16);
    EXPECT_EQ(resolved.ascent, 13);
    EXPECT_EQ(resolved.styleValues[kTxeSheetValue], 0);
    // With 7 as the last argument the values of sheet 2 are not merged, so the 1 stays as it was.
    // The font output may be null.
    txeResolveStyle(mDocument, &style, &resolved, nullptr, 7);
    EXPECT_EQ(resolved.styleValues[0], 1);
}

TEST_F(txeFormatRecordsTest, ComparingARangeLeavesTheFieldsThatAreTheSameThroughout)
{
    txeStyleRecord a = Bold();
    txeStyleRecord b = Bold();
    b.styleValues[1] = 1;
    b.pointSize = 24 << 16;
    txeStyleRecord mask;
    // Marking differences only clears mask fields, so the mask must start full. Comparing one
    // record after another then leaves the fields shared by the whole range.
    txeInitStyleInfo(&mask, 0xFF);
    txeCompareRecords(&a, &b, &mask, kTxeStyleKind, txeMaskMarks::Differences);
    EXPECT_EQ(mask.styleValues[0], -1);
    EXPECT_EQ(mask.styleValues[1], 0);
    EXPECT_EQ(mask.pointSize, 0);
    txeStyleRecord equal;
    // Marking equalities works the other way round: the mask starts empty and equal fields are
    // filled.
    txeInitStyleInfo(&equal, 0);
    txeCompareRecords(&a, &b, &equal, kTxeStyleKind, txeMaskMarks::Equalities);
    EXPECT_EQ(equal.styleValues[0], -1);
    EXPECT_EQ(equal.pointSize, 0);

    txeFontRecord one = Font("Courier", false);
    txeFontRecord two = Font("Courier", true);
    txeFontRecord fontMask{};
    txeCompareRecords(&one, &two, &fontMask, kTxeFontKind, txeMaskMarks::Equalities);
    // The names count as equal although their bytes differ, whereas the flags that tell the two
    // forms apart are compared as they are.
    EXPECT_EQ(fontMask.fontName[0], 0xFF);
    EXPECT_EQ(fontMask.fontFlags, 0);
}

TEST_F(txeFormatRecordsTest, MaskedCopyAndMatch)
{
    txeStyleRecord target = Bold();
    txeStyleRecord values = Bold();
    values.styleValues[2] = 1;
    values.pointSize = 9 << 16;
    txeStyleRecord mask;
    txeInitStyleInfo(&mask, 0);
    // Only style value 2 is selected, so the 9-point size in the source must not reach the target.
    mask.styleValues[2] = -1;
    EXPECT_TRUE(txeCopyMaskedFields(&target, &values, &mask, sizeof target));
    EXPECT_EQ(target.styleValues[2], 1);
    EXPECT_EQ(target.pointSize, 12 << 16);
    // The result tells whether anything changed, so repeating the copy returns false.
    EXPECT_FALSE(txeCopyMaskedFields(&target, &values, &mask, sizeof target));
    EXPECT_TRUE(txeMatchMasked(&target, &values, &mask, nullptr, sizeof target));
    // Without a mask whole records are compared, and the sizes 12 and 9 differ.
    EXPECT_FALSE(txeMatchMasked(&target, &values, nullptr, nullptr, sizeof target));
    // Without values the selected field, which holds 1, is accepted as it stands. An and-mask of
    // zeros below makes the same call fail.
    EXPECT_TRUE(txeMatchMasked(&target, nullptr, &mask, nullptr, sizeof target));
    txeStyleRecord andMask;
    txeInitStyleInfo(&andMask, 0);
    EXPECT_FALSE(txeMatchMasked(&target, nullptr, &mask, &andMask, sizeof target));
}

TEST(txeFormatRecordsValues, ByteCodesHaveBits8To27Clear)
{
    // Bits 28 to 31 are ignored, as 0xF00000FF shows. The two refused values set bit 8 and bit 27,
    // the ends of the range that must be clear.
    EXPECT_TRUE(txeIsByteCode(0x000000FF));
    EXPECT_TRUE(txeIsByteCode(static_cast<std::int32_t>(0xF00000FF)));
    EXPECT_FALSE(txeIsByteCode(0x00000100));
    EXPECT_FALSE(txeIsByteCode(0x08000000));
}

} // namespace
