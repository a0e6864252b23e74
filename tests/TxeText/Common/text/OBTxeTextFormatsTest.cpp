/*
 * Checks how formats set on an OBTxeText reach the text engine and how they read back: fonts,
 * paragraph settings, tabs, style sheets and text-wide options. The base fixture provides two
 * short paragraphs and an emptied listener. Tests pair the text's own methods or OBTxeStyleAccess
 * with raw engine calls, so a value written on one side can be compared in the other side's form.
 * A derived fixture swaps in a text with soft returns to see where paragraphs are split. Tests
 * that look at the listener run OBTimeHandler::Dispatch first, so that postponed reports are in.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"
#include "tests/TxeText/Common/RecordingListener.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/values/OBParagraphSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/text/OBTxeStyleAccess.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeStyleSheets.h"
#include "text-engine/txeTabs.h"

#include <functional>
#include <memory>
#include <vector>

namespace {

// Keeps duplicates, so comparing with a one-element vector catches a second post as well as a
// missing one.
class NameRecorder : public OBObserver {
public:
    void Notify(const OBNotification& notification) override { names.push_back(notification.GetName()); }
    std::vector<std::string> names;
};

class OBTxeTextFormatsTest : public SingleTextFixture {
protected:
    void SetUp() override
    {
        SingleTextFixture::SetUp();
        // The first paragraph's mark is at 11 and the second paragraph runs from 12 to 23. The
        // tests use literal offsets, so a change here shifts what they cover.
        Insert(mText->EngineDocument(), "Hello world\rSecond line");
        // Deliver what the insertion queued before emptying the listener; in the other order it
        // could be counted against the test.
        OBTimeHandler::Dispatch();
        mListener.values.clear();
    }
    // The range is a single character, so no field can vary within it and the values can be used
    // without the mask.
    txeStyleRecord StyleAt(std::int32_t offset)
    {
        const txeOffsetPair range{offset, offset + 1};
        txeStyleRecord values{};
        txeStyleRecord mask{};
        txeGetStyleInfo(mText->EngineDocument(), &range, txeInfoMask::SameThroughout, &values, &mask);
        return values;
    }
    // Goes past the text's own setters. Only fields with a nonzero mask are meant to change.
    void SetStyleField(const txeOffsetPair& range, txeStyleRecord values, txeStyleRecord mask)
    {
        txeSetStyleInfo(mText->EngineDocument(), &range, &values, &mask, kTxeDrawNone);
    }
};

TEST_F(OBTxeTextFormatsTest, TwoSizesOverARangeLeaveOnlyTheSizeInvalid)
{
    // Characters 0 to 3 become 18 points and 3 to 8 keep their size, so the range read next mixes
    // two sizes but nothing else.
    mText->SetFontDesc(OBFontDescSize(18), OBRangeSpec(0, 3), false);

    const OBFontDesc desc = mText->GetFontDesc(OBRangeSpec(0, 8));
    EXPECT_FALSE(desc.IsSizeValid());
    EXPECT_TRUE(desc.IsFontValid());
    EXPECT_EQ(desc.GetName(), "Courier Ombrel");
    EXPECT_TRUE(desc.IsTextColorValid());
    EXPECT_TRUE(desc.IsCustomStyleValid());
    EXPECT_EQ(desc.GetValidStyles(), OBFontDesc::kAllStyles);
    EXPECT_EQ(mText->GetFontDesc(OBRangeSpec(0, 3)).GetSize(), 18);
}

TEST_F(OBTxeTextFormatsTest, TextInsertedAtTheCaretAfterAFontSetTakesTheNewFont)
{
    // end is 23, where no character carries a style yet. The "!" lands at 23 to 24 and must pick
    // up the 18 points before it.
    const std::int32_t end = mText->TextLength();
    mText->SetFontDesc(OBFontDescSize(18), OBRangeSpec(0, end), false);
    mText->InsertText("!", OBRangeSpec(end, end), false, false);

    EXPECT_EQ(mText->GetFontDesc(OBRangeSpec(end, end + 1)).GetSize(), 18);
}

TEST_F(OBTxeTextFormatsTest, EveryFormatSetterReachesTheOwnerWithinTheEventAndPostsTextChanged)
{
    NameRecorder recorder;
    OBNotificationCenter::Instance().AddObserver(&recorder, "Text Changed", nullptr);
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
        {"font", [&] { mText->SetFontDesc(OBFontDescStyle(1), OBRangeSpec(0, 5), false); }},
        {"paragraph", [&] { mText->SetParagraphDesc(OBParagraphDescLeftIndent(36), OBRangeSpec(0, 5)); }},
        {"style sheet", [&] { mText->SetStyleSheetID(OBStyleSheetID(3, 4, true), OBRangeSpec(0, 5)); }},
        {"tab", [&] { mText->SetTab(OBValueTriple(144, 3, 0), OBRangeSpec(0, 5)); }},
    };
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        recorder.names.clear();
        mListener.values.clear();
        edit();
        OBTimeHandler::Dispatch();
        // One edit gives one report: a missing one leaves the vector empty, a doubled one makes it
        // {1, 1}.
        EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{1}));
        EXPECT_EQ(recorder.names, (std::vector<std::string>{"Text Changed"}));
    }
    // The recorder is a local, so it has to leave the notification center before the test returns.
    // The checks above are EXPECTs, which carry on after a failure and still reach this line.
    OBNotificationCenter::Instance().RemoveObserver(&recorder, "");
}

TEST_F(OBTxeTextFormatsTest, ADescriptionWithNothingValidChangesAndReportsNothing)
{
    EXPECT_FALSE(mText->ApplyFontDesc(OBFontDesc(), OBRangeSpec(0, 5)));
    mText->SetParagraphDesc(OBParagraphDesc(), OBRangeSpec(0, 5));
    OBTimeHandler::Dispatch();
    EXPECT_TRUE(mListener.values.empty());
}

TEST_F(OBTxeTextFormatsTest, TheRightIndentIsStoredFromTheRightEdgeAndReadFromTheLeft)
{
    // The frame is 504 wide, so a right indent of 432 measured from the left is stored as 504 -
    // 432 = 72, and reading turns it back. The frame comes first because the conversion depends on
    // its width.
    mText->SetFrame(OBGenericRect<int>(0, 0, 504, 700));
    mText->SetParagraphDesc(OBParagraphDescRightIndent(432), OBRangeSpec(0, 5));

    const txeOffsetPair range{0, 5};
    txeIndents indents;
    txeIndents mask;
    std::int32_t left = 0;
    std::int32_t right = 0;
    txeGetIndents(mText->EngineDocument(), &range, &indents, &mask, &left, &right);
    EXPECT_EQ(indents.right, 72);
    EXPECT_EQ(mText->GetParagraphDesc(OBRangeSpec(0, 5)).GetRightIndent(), 432);
}

TEST_F(OBTxeTextFormatsTest, TwoDifferingParagraphsReadOnlyTheirCommonFields)
{
    // Offsets 0 to 5 lie in the first paragraph and 0 to 20 touch both. Both end up centred but
    // only the first is indented by 36, so over 0 to 20 the alignment is valid and the left indent
    // is not.
    mText->SetParagraphDesc(OBParagraphDescLeftIndent(36), OBRangeSpec(0, 5));
    mText->SetParagraphDesc(OBParagraphDescAlignment(OBAlignment::Center), OBRangeSpec(0, 20));

    const OBParagraphDesc desc = mText->GetParagraphDesc(OBRangeSpec(0, 20));
    EXPECT_FALSE(desc.IsLeftIndentValid());
    EXPECT_TRUE(desc.IsAlignmentValid());
    EXPECT_EQ(desc.GetAlignment(), OBAlignment::Center);
    EXPECT_TRUE(desc.IsStyleSheetIDValid());
    EXPECT_TRUE(mText->GetParagraphDesc(OBRangeSpec(0, 5)).IsLeftIndentValid());
}

TEST_F(OBTxeTextFormatsTest, TheEmptyParagraphAfterAFinalMarkTakesItsOwnAlignment)
{
    // The new mark at 23 leaves an empty paragraph at 24, the end of the text. It has no
    // characters to carry a format, yet its alignment must last until "Tail" is inserted at 24 to
    // 28.
    mText->InsertText("\r", OBRangeSpec(23, 23), false, false);
    mText->SetParagraphDesc(OBParagraphDescAlignment(OBAlignment::Center), OBRangeSpec(24, 24));
    EXPECT_EQ(mText->GetParagraphDesc(OBRangeSpec(24, 24)).GetAlignment(), OBAlignment::Center);

    mText->InsertText("Tail", OBRangeSpec(24, 24), false, false);
    const OBParagraphDesc typed = mText->GetParagraphDesc(OBRangeSpec(24, 28));
    EXPECT_TRUE(typed.IsAlignmentValid());
    EXPECT_EQ(typed.GetAlignment(), OBAlignment::Center);
    EXPECT_NE(mText->GetParagraphDesc(OBRangeSpec(12, 23)).GetAlignment(), OBAlignment::Center);
}

TEST_F(OBTxeTextFormatsTest, TabsReadTheirKindPositionAndLeader)
{
    const txeOffsetPair range{0, 5};
    // The engine tab holds kind, leader and position; the triple reads as position, kind and
    // leader. The dotted tab gives 144, 3, 1, its '.' reduced to 1. Kind 5 reads as 1, while kind
    // 3 passes through.
    const txeTab odd{5, 0, 72, 0};
    const txeTab dotted{3, '.', 144, 0};
    txeSetTab(mText->EngineDocument(), &range, &odd, kTxeDrawNone);
    txeSetTab(mText->EngineDocument(), &range, &dotted, kTxeDrawNone);

    const std::vector<OBValueTriple> tabs = mText->TabsAt(OBRangeSpec(0, 5));
    ASSERT_EQ(tabs.size(), 2u);
    EXPECT_EQ((std::vector<std::int32_t>{tabs[0].GetFirst(), tabs[0].GetSecond(), tabs[0].GetThird()}),
              (std::vector<std::int32_t>{72, 1, 0}));
    EXPECT_EQ((std::vector<std::int32_t>{tabs[1].GetFirst(), tabs[1].GetSecond(), tabs[1].GetThird()}),
              (std::vector<std::int32_t>{144, 3, 1}));
}

TEST_F(OBTxeTextFormatsTest, StyleBitsApplyTheEngineValuesAndLeaveTheSheetStylesAlone)
{
    OBTxeStyleAccess access(*mText);
    // Bits 0, 12, 20 and 21 are all requested. Bit 0 must arrive as -1 and bit 12 as 3, so styles
    // do not share one "on" value; 20 and 21 must stay 0 despite the request.
    const std::uint32_t bits = (1u << 12) | (1u << 20) | (1u << 21) | 1u;
    access.ApplyStyleBits(bits, bits, false, OBRangeSpec(0, 5));

    const txeStyleRecord style = StyleAt(0);
    EXPECT_EQ(style.styleValues[0], -1);
    EXPECT_EQ(style.styleValues[12], 3);
    EXPECT_EQ(style.styleValues[20], 0);
    EXPECT_EQ(style.styleValues[21], 0);
}

TEST_F(OBTxeTextFormatsTest, PointSizesReadAsWholePoints)
{
    txeStyleRecord values{};
    txeStyleRecord mask{};
    // Sizes are 16.16 fixed point, so this is 12.5 points. It must read as 12: the fraction is
    // dropped, not rounded up.
    values.pointSize = 12 * 65536 + 32768;
    mask.pointSize = -1;
    SetStyleField({0, 5}, values, mask);

    EXPECT_EQ(OBTxeStyleAccess::PointSizeIn(OBTxeStyleAccess(*mText).ReadStyle(OBRangeSpec(0, 5))), 12);
}

TEST_F(OBTxeTextFormatsTest, AVaryingBackgroundIsInvalidWhileTheTextColourIsNot)
{
    OBTxeStyleAccess access(*mText);
    // Only 0 to 3 gets the red background, so 0 to 8 holds two and yields no value, while the
    // unchanged text colour still does.
    access.ApplyBackgroundColor(OBColor(0xFFFF, 0, 0), false, OBRangeSpec(0, 3));

    const OBTxeStyleAccess::StyleInfo info = access.ReadStyle(OBRangeSpec(0, 8));
    EXPECT_FALSE(OBTxeStyleAccess::BackgroundColorIn(info).has_value());
    EXPECT_TRUE(OBTxeStyleAccess::TextColorIn(info).has_value());
}

TEST_F(OBTxeTextFormatsTest, AnEqualCustomStyleLeavesTheEngineAlone)
{
    OBTxeStyleAccess access(*mText);
    access.ApplyCustomStyle(7, false, OBRangeSpec(0, 5));
    // The counter checks below prove little unless 7 is really in place.
    ASSERT_EQ(OBTxeStyleAccess::CustomStyleIn(access.ReadStyle(OBRangeSpec(0, 5))), 7);
    const std::int32_t changes = txeMemoryUse<txeDocument>(mText->EngineDocument())->changeCounter;

    access.ApplyCustomStyle(7, false, OBRangeSpec(0, 5));
    EXPECT_EQ(txeMemoryUse<txeDocument>(mText->EngineDocument())->changeCounter, changes);
    // An absent value asks for no change; it must not touch the engine either.
    access.ApplyCustomStyle(std::nullopt, false, OBRangeSpec(0, 5));
    EXPECT_EQ(txeMemoryUse<txeDocument>(mText->EngineDocument())->changeCounter, changes);
    EXPECT_FALSE(mText->ApplyFontDesc(OBFontDescCustomStyle(7), OBRangeSpec(0, 5)));
}

TEST_F(OBTxeTextFormatsTest, StyleSheetIdsAreStampedOnTheRangeAndReadWithoutSign)
{
    mText->SetStyleSheetID(OBStyleSheetID(3, 4, true), OBRangeSpec(0, 5));

    const OBStyleSheetID inside = mText->StyleSheetIDAt(OBRangeSpec(0, 5));
    EXPECT_EQ(inside.GetStyleID(), 3);
    EXPECT_EQ(inside.GetParagraphStyleID(), 4);
    EXPECT_TRUE(inside.IsConsistent());
    // Offsets 5 to 8 lack the stamp, so the wider range mixes ids.
    EXPECT_FALSE(mText->StyleSheetIDAt(OBRangeSpec(0, 8)).IsConsistent());

    mText->ClearRangeAttributes(OBRangeSpec(0, 5));
    EXPECT_TRUE(mText->StyleSheetIDAt(OBRangeSpec(0, 5)).IsNull());
}

TEST_F(OBTxeTextFormatsTest, AtTheCaretTheStyleTypingWillGiveIsRead)
{
    mText->SetStyleSheetID(OBStyleSheetID(3, 0, true), OBRangeSpec(0, 5));
    // The style set below names no range and so goes to the selection. That is an empty one at 5:
    // no character changes, and id 6 waits for the next typing while the character at 4 keeps 3.
    txeSelectOffsets(mText->EngineDocument(), 5, 5, 0, txeDraw::No);
    txeStyleRecord values{};
    txeStyleRecord mask{};
    values.styleSheetId = 6;
    mask.styleSheetId = -1;
    txeSetStyleInfo(mText->EngineDocument(), nullptr, &values, &mask, kTxeDrawNone);

    EXPECT_EQ(mText->StyleSheetIDAt(OBRangeSpec(5, 5)).GetStyleID(), 6);
    EXPECT_EQ(mText->StyleSheetIDAt(OBRangeSpec(4, 5)).GetStyleID(), 3);
    EXPECT_EQ(mText->GetFontDesc(OBRangeSpec(5, 5)).GetSize(), mText->GetFontDesc(OBRangeSpec(4, 5)).GetSize());
}

TEST_F(OBTxeTextFormatsTest, SpaceBeforeCountsLinesOfTheElementsFont)
{
    txeStyleRecord sheet = OBTxeEngineGlobals()->defaultStyle;
    sheet.ascent = 10;
    sheet.descent = 2;
    txeFontRecord font = OBTxeEngineGlobals()->defaultFont;
    const std::int32_t id = txeNewStyleSheet(mText->EngineDocument(), &sheet, &font);
    txeStyleRecord stored{};
    ASSERT_EQ(txeGetStyleSheet(mText->EngineDocument(), id, &stored), 1);
    // Taken from the stored sheet, so the test does not rely on the engine keeping 10 and 2 as
    // passed. With a height of 12 the space before is 25, and 25 / 12 gives 2 lines; the extra
    // point checks that the remainder is dropped.
    const std::int32_t height = stored.ascent + stored.descent;
    ASSERT_GT(height, 0);
    mText->SetStyleSheetID(OBStyleSheetID(id, 0, true), OBRangeSpec(0, 12));
    mText->SetParagraphDesc(OBParagraphDescSpaceBefore(2 * height + 1), OBRangeSpec(0, 5));

    EXPECT_EQ(mText->SpaceBeforeLines(OBRangeSpec(0, 5)), 2);
}

TEST_F(OBTxeTextFormatsTest, WithoutALineHeightSpaceBeforeIsZeroLinesAndCannotBeSet)
{
    // No style sheet is applied here, so there is no line height to convert with. Reading gives 0
    // lines although 24 is set, and asking for 3 lines leaves the 24 alone.
    mText->SetParagraphDesc(OBParagraphDescSpaceBefore(24), OBRangeSpec(0, 5));

    EXPECT_EQ(mText->SpaceBeforeLines(OBRangeSpec(0, 5)), 0);
    mText->SetSpaceBeforeLines(3, OBTextPosition(0));
    EXPECT_EQ(mText->GetParagraphDesc(OBRangeSpec(0, 5)).GetSpaceBefore(), 24);
}

TEST_F(OBTxeTextFormatsTest, ElementStylesAreCreatedOnceThenRedefined)
{
    const txeMemory document = mText->EngineDocument();
    std::int32_t greatest = 0;
    const std::int32_t styles = txeCountStyleSheets(document, &greatest);
    const std::int32_t paragraphs = txeCountParStyleSheets(document, &greatest);
    // Bit 0 must show up in the sheet as -1; bit 28 is requested too, but the sheet must keep the
    // engine's default there.
    OBFontSpec font("Courier Ombrel", 12, 0x1 | (1u << 28), OBColor(0, 0, 0xFFFF), OBColor(), 0, 0);
    OBParagraphSpec paragraph;
    paragraph.SetLeftIndent(108);

    // The new ids come back in paragraph, which held none before. Passing the same paragraph again
    // below is what makes the second call redefine those sheets rather than add more.
    mText->DefineElementStyles(font, paragraph);
    const OBStyleSheetID id = paragraph.GetStyleSheetID();
    ASSERT_FALSE(id.IsNull());
    EXPECT_EQ(txeCountStyleSheets(document, &greatest), styles + 1);
    EXPECT_EQ(txeCountParStyleSheets(document, &greatest), paragraphs + 1);
    txeStyleRecord sheet{};
    ASSERT_EQ(txeGetStyleSheet(document, id.GetStyleID(), &sheet), 1);
    EXPECT_EQ(sheet.styleValues[0], -1);
    EXPECT_EQ(sheet.styleValues[28], OBTxeEngineGlobals()->defaultStyle.styleValues[28]);
    txeParRecord parSheet{};
    ASSERT_EQ(txeGetParStyleSheet(document, id.GetParagraphStyleID(), &parSheet), 1);
    EXPECT_EQ(parSheet.leftIndent, 108);

    font.SetSize(14);
    mText->DefineElementStyles(font, paragraph);
    EXPECT_EQ(paragraph.GetStyleSheetID().GetStyleID(), id.GetStyleID());
    EXPECT_EQ(txeCountStyleSheets(document, &greatest), styles + 1);
    EXPECT_EQ(txeCountParStyleSheets(document, &greatest), paragraphs + 1);
    ASSERT_EQ(txeGetStyleSheet(document, id.GetStyleID(), &sheet), 1);
    EXPECT_EQ(sheet.pointSize, 14 * 65536);
}

// Soft returns are at 8 and 12, paragraph marks at 4 and 18. A split swaps one character for
// another, so these offsets still hold afterwards.
class OBTxeTextSoftReturnTest : public OBTxeTextFormatsTest {
protected:
    // "Head", then one paragraph of three lines at 5 to 18 ("one", "two", "three"), then "Tail".
    void SetUp() override
    {
        OBTxeTextFormatsTest::SetUp();
        const txeOffsetPair all{0, mText->TextLength()};
        txeDeleteRange(mText->EngineDocument(), &all, kTxeDrawNone);
        Insert(mText->EngineDocument(), "Head\rone\ntwo\nthree\rTail");
    }
    void Select(std::int32_t start, std::int32_t end)
    {
        txeSelectOffsets(mText->EngineDocument(), start, end, 0, txeDraw::No);
    }
    // One character lies in one paragraph, so the id read here cannot be a mix of two.
    std::int32_t ParagraphIdAt(std::int32_t offset)
    {
        return mText->StyleSheetIDAt(OBRangeSpec(offset, offset + 1)).GetParagraphStyleID();
    }
};

TEST_F(OBTxeTextSoftReturnTest, AnElementGoesToBothHalvesOfAParagraphSplitAtItsFirstSoftReturn)
{
    // The caret stays outside the target paragraph, so the last check can show that applying by
    // position does not move it.
    Select(1, 1);
    // Position 6 is in "one". The soft return at 8 becomes a paragraph mark and the one at 12
    // stays; both halves get id 5, and the neighbours keep 0.
    mText->ApplyStyleSheetToParagraph(OBStyleSheetID(0, 5, true), OBTextPosition(6));

    EXPECT_EQ(Text(*mText), "Head\rone\rtwo\nthree\rTail");
    EXPECT_EQ((std::vector<std::int32_t>{ParagraphIdAt(0), ParagraphIdAt(6), ParagraphIdAt(10), ParagraphIdAt(20)}),
              (std::vector<std::int32_t>{0, 5, 5, 0}));
    EXPECT_EQ(mText->GetRange(OBSelectionRangeSpec()), (OBGenericRange<int>{1, 1}));
}

TEST_F(OBTxeTextSoftReturnTest, SplittingAroundASelectionBreaksTheNearestSoftReturnsOnEitherSide)
{
    // The selection starts inside "two" and its last character is the soft return at 12. That one
    // and the one at 8, before the start, become paragraph marks.
    Select(10, 13);
    mText->SplitAtSoftReturns(-1);

    EXPECT_EQ(Text(*mText), "Head\rone\rtwo\rthree\rTail");
    EXPECT_EQ(mText->GetRange(OBSelectionRangeSpec()), (OBGenericRange<int>{10, 13}));
    OBTimeHandler::Dispatch();
    EXPECT_EQ(mListener.values, (std::vector<std::uint32_t>{1}));
}

TEST_F(OBTxeTextSoftReturnTest, ASelectionEndingAtAParagraphStartSplitsOnlyThatParagraph)
{
    // The selection runs from "Head" to offset 5, the start of the next paragraph. That paragraph
    // is split at 8, its first soft return, and the one at 12 is left.
    Select(2, 5);
    mText->SplitAtSoftReturns(-1);
    EXPECT_EQ(Text(*mText), "Head\rone\rtwo\nthree\rTail");
}

TEST_F(OBTxeTextFormatsTest, TextWideSettingsRoundTrip)
{
    mText->SetShowInvisibles(true);
    mText->SetSmartQuotes(true);
    // Three different components, so a swapped pair would show.
    mText->SetBackgroundColor(OBColor(0x1000, 0x2000, 0x3000));
    EXPECT_TRUE(mText->ShowsInvisibles());
    EXPECT_TRUE(mText->UsesSmartQuotes());
    EXPECT_EQ(mText->BackgroundColor(), OBColor(0x1000, 0x2000, 0x3000));
    mText->SetShowInvisibles(false);
    EXPECT_FALSE(mText->ShowsInvisibles());
}

} // namespace
