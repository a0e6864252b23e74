/*
 * Changes tabs, style sheets and styles through the document handle and reads the resulting
 * records back by character offset. Most tests insert text first, then apply a change to a range
 * and look at offsets inside and outside it. Paragraph changes reach whole paragraphs, while style
 * changes reach just the characters of the range. Sheets are created first, then applied by the id
 * they were given, and a later change to a sheet is carried to the runs that use it.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeStyleRunSearch.h"
#include "text-engine/txeStyleSheets.h"
#include "text-engine/txeTabs.h"

namespace {

class txeTabsAndSheetsTest : public txeFormatFixture {
protected:
    std::vector<std::int32_t> TabPositions(std::int32_t offset)
    {
        const txeParRecord paragraph = ParOf(offset);
        std::vector<std::int32_t> positions;
        // Only the first tabCount slots hold tabs, in order of position.
        for (int index = 0; index < paragraph.tabCount; ++index)
            positions.push_back(paragraph.tabs[index].tabPosition);
        return positions;
    }
    void SetTab(std::int32_t start, std::int32_t end, std::int32_t kind, std::int32_t position)
    {
        const txeOffsetPair range{start, end};
        // Kind 0 asks for removal of the tab at this position, and another kind sets or replaces
        // it.
        const txeTab tab{kind, 0, position, 0};
        txeSetTab(mHandle, &range, &tab, kTxeDrawNone);
    }
    // A style sheet that is the text's style with the value set.
    std::int32_t NewSheet(int value, std::int16_t setting, std::int32_t pointSize = 0)
    {
        // Starting from the text's own style means that the sheet differs from it only in the
        // value and size given here.
        txeStyleRecord sheet = Style(0);
        sheet.styleValues[value] = setting;
        // Sizes are kept with 16 fraction bits, so 14 points is stored as 14 << 16. Zero keeps the
        // size of the text.
        if (pointSize)
            sheet.pointSize = pointSize << 16;
        return txeNewStyleSheet(mHandle, &sheet, nullptr);
    }
};

TEST_F(txeTabsAndSheetsTest, TabsAreMergedReplacedAndRemovedByPosition)
{
    Insert("aaa\rbbb");
    // The return at offset 3 ends the first paragraph, so 0 to 7 covers both. The empty range in
    // the next call still reaches all of the first paragraph, and leaves the second alone.
    SetTab(0, 7, 1, 30);
    SetTab(0, 0, 1, 50);
    EXPECT_EQ(TabPositions(0), (std::vector<std::int32_t>{30, 50}));
    EXPECT_EQ(TabPositions(5), (std::vector<std::int32_t>{30}));
    SetTab(0, 0, 0, 40);  // kind 0 where there is no tab does nothing
    EXPECT_EQ(TabPositions(0), (std::vector<std::int32_t>{30, 50}));
    // The tab at 50 moves down into slot 0, which leaves slot 1 to be cleared.
    SetTab(0, 0, 0, 30);
    EXPECT_EQ(TabPositions(0), (std::vector<std::int32_t>{50}));
    EXPECT_EQ(ParOf(0).tabs[1].tabKind, 0) << "the freed slot is cleared";
    SetTab(5, 5, 3, 30);  // replaced in place
    EXPECT_EQ(ParOf(5).tabs[0].tabKind, 3);

    std::vector<txeTab> tabs;
    std::vector<std::int32_t> masks;
    std::int32_t left = -1;
    const txeOffsetPair all{0, 7};
    // The first paragraph has a tab at 50 and the second one at 30, so both are listed, each with
    // mask 0 because the paragraphs do not share it.
    txeGetTabs(mHandle, &all, &tabs, &masks, &left);
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ(masks, (std::vector<std::int32_t>{0, 0}));
    EXPECT_EQ(left, 0);
    SetTab(5, 5, 1, 50);
    SetTab(5, 5, 0, 30);
    // The vectors are filled afresh and not appended to: one mask is left where there were two.
    // Passing null for the last argument says the left value is not wanted.
    txeGetTabs(mHandle, &all, &tabs, &masks, nullptr);
    EXPECT_EQ(masks, (std::vector<std::int32_t>{-1})) << "both paragraphs have the same tab at 50";
}

TEST_F(txeTabsAndSheetsTest, AFullParagraphTakesNoNewTabButCanLoseOne)
{
    Insert("a");
    std::vector<txeTab> tabs;
    // The loop runs one past the maximum, so the last tab finds the paragraph full and is dropped
    // without disturbing the earlier ones.
    for (int index = 0; index <= kTxeMaximumTabs; ++index)
        tabs.push_back({1, 0, 10 * (index + 1), 0});
    txeSetTabs(mHandle, nullptr, tabs.data(), nullptr, static_cast<std::int32_t>(tabs.size()), kTxeDrawNone);
    EXPECT_EQ(ParOf(0).tabCount, kTxeMaximumTabs);
    SetTab(0, 0, 0, 10);
    EXPECT_EQ(ParOf(0).tabCount, kTxeMaximumTabs - 1);
    // A flag of 0 leaves its tab alone.
    const std::uint32_t flags[] = {0, 1};
    const txeTab two[] = {{0, 0, 20, 0}, {0, 0, 30, 0}};
    // The tab at 10 is already gone. The flag of 0 spares 20 and the flag of 1 lets 30 be removed,
    // so two fewer than the maximum remain.
    txeSetTabs(mHandle, nullptr, two, flags, 2, kTxeDrawNone);
    EXPECT_EQ(TabPositions(0).front(), 20);
    EXPECT_EQ(ParOf(0).tabCount, kTxeMaximumTabs - 2);
}

TEST_F(txeTabsAndSheetsTest, NewSheetsTakeOneMoreThanTheGreatestId)
{
    EXPECT_EQ(NewSheet(kTestBold, 1), 1);
    txeStyleRecord fourth = Style(0);
    fourth.styleValues[2] = 1;
    fourth.styleSheetId = 4;
    fourth.recordFlags |= kTxeStoreAsSheet;
    // This puts in a sheet with the chosen id 4, leaving 2 and 3 unused. The next new sheet gets
    // 5: gaps are not filled, so the count is 3 while the greatest id is 5.
    txeAddStyle(mDocument, 0, &fourth);
    EXPECT_EQ(NewSheet(3, 1), 5);
    std::int32_t greatest = 0;
    EXPECT_EQ(txeCountStyleSheets(mHandle, &greatest), 3);
    EXPECT_EQ(greatest, 5);
    txeStyleRecord sheet;
    EXPECT_EQ(txeGetStyleSheet(mHandle, 5, &sheet), 1);
    EXPECT_EQ(sheet.styleValues[3], 1);
    // An id in the gap is reported as not found.
    EXPECT_EQ(txeGetStyleSheet(mHandle, 2, &sheet), 0);
}

TEST_F(txeTabsAndSheetsTest, ChangingASheetReachesItsRunsButNotTheirLocalChanges)
{
    Insert("abcdef");
    const std::int32_t id = NewSheet(kTestBold, 1, 14);
    const txeOffsetPair range{0, 4};
    txeApplyStyleSheet(mHandle, &range, id, kTxeDrawNone);
    EXPECT_EQ(BoldMap(), "BBBB..");
    // A local change: the third character is no longer bold.
    const txeOffsetPair third{2, 3};
    SetStyleValue(&third, kTestBold, 0);
    txeOffsetPair used;
    // The local change splits the run but does not take its characters off the sheet, so the range
    // in use is still 0 to 4.
    ASSERT_TRUE(txeStyleSheetRange(mDocument, false, id, &used));
    EXPECT_EQ(used, (txeOffsetPair{0, 4}));

    txeStyleRecord definition;
    // The definition is read first so that only the two fields set below differ from the old
    // sheet.
    txeGetStyleSheet(mHandle, id, &definition);
    definition.pointSize = 18 << 16;
    definition.styleValues[kTestBold] = 2;
    // A run takes a new value where it still agreed with the old sheet. Character 0 had bold 1
    // like the sheet and becomes 2. Character 2 had 0 and keeps it, but its size was still the
    // sheet's, so it grows to 18 points.
    txeChangeStyleSheet(mHandle, id, &definition, nullptr, kTxeDrawNone);
    EXPECT_EQ(StyleOf(0).pointSize, 18 << 16);
    EXPECT_EQ(StyleOf(0).styleValues[kTestBold], 2);
    EXPECT_EQ(StyleOf(2).pointSize, 18 << 16);
    EXPECT_EQ(StyleOf(2).styleValues[kTestBold], 0) << "the local change stays";
    EXPECT_EQ(StyleOf(4).pointSize, Style(0).pointSize) << "text outside the sheet";
    // Whole-number division gives 54 / 4 = 13.
    EXPECT_EQ(StyleOf(0).ascent, 18 * 3 / 4) << "measured again";
}

TEST_F(txeTabsAndSheetsTest, ApplyingASheetKeepsAnEmbeddedObjectsSize)
{
    Insert("ab");
    txeStyleRecord object = StyleOf(0);
    // A value other than zero in this word makes the run an embedded object.
    object.refWords[kTxeEmbedReferenceWord] = 99;
    object.scaledWidth = 40;
    {
        const txeOffsetPair first{0, 1};
        txeStyleRecord mask;
        // The mask starts from 0 and is then set to all ones in the reference words and the width,
        // so only those fields are taken from the object record.
        txeInitStyleInfo(&mask, 0);
        std::fill(mask.refWords, mask.refWords + 8, 0xFFFFFFFFu);
        mask.scaledWidth = -1;
        txeSetStyleInfo(mHandle, &first, &object, &mask, kTxeDrawNone);
    }
    const std::int32_t id = NewSheet(kTestBold, 1, 30);
    const txeOffsetPair both{0, 2};
    txeApplyStyleSheet(mHandle, &both, id, kTxeDrawNone);
    EXPECT_EQ(StyleOf(0).refWords[kTxeEmbedReferenceWord], 99u);
    EXPECT_EQ(StyleOf(0).scaledWidth, 40);
    // Bold is taken from the sheet but the size is not, while the plain character at 1 takes both.
    EXPECT_NE(StyleOf(0).pointSize, 30 << 16);
    EXPECT_EQ(StyleOf(0).styleValues[kTestBold], 1);
    EXPECT_EQ(StyleOf(1).pointSize, 30 << 16);
    EXPECT_EQ(txeCountEmbedRuns(mHandle, &both), 1);
    std::int32_t at = -1;
    // Objects are numbered from 1 within the range. The answer is the reference word itself, so 0
    // stands for no such object.
    EXPECT_EQ(txeFindNthEmbedRun(mHandle, &both, 1, &at, nullptr), 99u);
    EXPECT_EQ(at, 0);
    EXPECT_EQ(txeFindNthEmbedRun(mHandle, &both, 2, &at, nullptr), 0u);
}

TEST_F(txeTabsAndSheetsTest, SheetsAreFoundByValueAndParagraphSheetsByRange)
{
    Insert("aa\rbb");
    const std::int32_t id = NewSheet(kTestBold, 1);
    txeStyleRecord values = Style(0);
    values.styleValues[kTestBold] = 1;
    values.ascent = 99;  // computed fields take no part
    EXPECT_EQ(txeFindMatchingStyleSheet(mHandle, &values, nullptr), id);
    // Without bold the values equal the text's own style, which was never stored as a sheet.
    values.styleValues[kTestBold] = 0;
    EXPECT_EQ(txeFindMatchingStyleSheet(mHandle, &values, nullptr), 0);

    txeParRecord indented = ParOf(0);
    indented.leftIndent = 9;
    const std::int32_t parId = txeNewParStyleSheet(mHandle, &indented);
    const txeOffsetPair first{0, 1};
    // The range 0 to 1 is widened to the whole paragraph including its return, so offsets 0 to 2
    // are indented and the second paragraph is not.
    txeApplyParStyleSheet(mHandle, &first, parId, kTxeDrawNone);
    EXPECT_EQ(IndentMap(), (std::vector<std::int32_t>{9, 9, 9, 0, 0}));
    std::int32_t found = 0;
    EXPECT_EQ(txeGetParStyleSheetAt(mHandle, &first, &found), 1);
    EXPECT_EQ(found, parId);
    const txeOffsetPair all{0, 5};
    // The second paragraph does not use the sheet, so the range as a whole has no single answer.
    EXPECT_EQ(txeGetParStyleSheetAt(mHandle, &all, &found), 0);
}

TEST_F(txeTabsAndSheetsTest, StyleRunsAreFoundByMaskedValues)
{
    Insert("aabbbcc");
    Bold(2, 5);
    txeStyleRecord values;
    txeStyleRecord mask;
    // The mask limits the comparison to bold, so other style fields cannot prevent a match.
    StyleValueRecords(kTestBold, 1, &values, &mask);
    std::int32_t offset = 0;
    std::int32_t end = 0;
    // The offset is both input and output: the search starts at 0 and moves it to 2, where the
    // bold run begins.
    ASSERT_EQ(txeFindStyleRun(mHandle, &offset, &end, &values, &mask, nullptr), 1);
    EXPECT_EQ(offset, 2);
    EXPECT_EQ(end, 5);
    offset = 5;
    // Starting at the end of the run finds nothing, as the search goes forward and does not return
    // to earlier text.
    EXPECT_EQ(txeFindStyleRun(mHandle, &offset, &end, &values, &mask, nullptr), 0);
    txeOffsetPair bounds;
    txeStyleFlagsAt(mHandle, 3, &bounds);
    EXPECT_EQ(bounds, (txeOffsetPair{2, 5}));
}

} // namespace
