/*
 * Checks how a text reads back what the engine holds: characters across blocks, display case,
 * object marks, style runs, paragraphs of an element and sentences. The tests insert a string into
 * the engine document of the fixture's mText, style parts of it, then ask mText or an
 * OBStyleRunIterator for the result. Expected offsets are counted from the inserted strings, so a
 * changed string means counting again. Ranges are half open: {6, 13} covers seven characters.
 */
#include "tests/TxeText/Common/SingleTextFixture.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSentence.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/paragraphs/OBStyleRunIterator.h"
#include "TxeText/Common/text/OBTxeStyleAccess.h"
#include "TxeText/Common/text/OBTxeText.h"

#include <memory>
#include <vector>

namespace {

class OBTxeTextRunsTest : public SingleTextFixture {
protected:
    // Takes only the fields whose mask bits are set, so callers leave the rest of both records
    // zeroed. No drawing is asked for.
    void SetStyle(const txeOffsetPair& range, const txeStyleRecord& values, const txeStyleRecord& mask)
    {
        txeSetStyleInfo(mText->EngineDocument(), &range, &values, &mask, kTxeDrawNone);
    }
    void SetEmbedded(const txeOffsetPair& range)
    {
        txeStyleRecord values{};
        txeStyleRecord mask{};
        values.refWords[kTxeEmbedReferenceWord] = 1;
        mask.refWords[kTxeEmbedReferenceWord] = 0xFFFFFFFF;
        SetStyle(range, values, mask);
    }
};

TEST_F(OBTxeTextRunsTest, TextAcrossBlocksComesBackByteForByte)
{
    std::string text;
    // Three full blocks and 17 bytes more, so the text cannot fit in three blocks and the read has
    // to join pieces.
    const std::int32_t length = OBTxeEngineGlobals()->maximumBlockSize * 3 + 17;
    for (std::int32_t at = 0; at < length; ++at)
        text += static_cast<char>(at % 13 == 12 ? '\r' : 'a' + at % 26);
    // A byte above 0x7F shows that characters outside ASCII come back unaltered too.
    text[5] = static_cast<char>(0xD2);
    Insert(mText->EngineDocument(), text);

    EXPECT_EQ(mText->GetText(OBDocumentRangeSpec(), false, false), text);
    EXPECT_EQ(mText->GetText(OBRangeSpec(3, length - 2), true, true), text.substr(3, length - 5));
}

TEST_F(OBTxeTextRunsTest, AllCapitalsShowUpperCaseOnlyInDisplayCase)
{
    Insert(mText->EngineDocument(), "say hello now");
    OBTxeStyleAccess(*mText).ApplyStyleBits(0x8000, 0x8000, false, OBRangeSpec(4, 9));

    EXPECT_EQ(mText->GetText(OBRangeSpec(0, 13), true, false), "say HELLO now");
    // The range starts inside the capital run and ends outside it: offsets 6 to 8 are raised, the
    // blank at 9 and the n at 10 are not.
    EXPECT_EQ(mText->GetText(OBRangeSpec(6, 11), true, false), "LLO n");
    EXPECT_EQ(mText->GetText(OBRangeSpec(0, 13), false, false), "say hello now");
    EXPECT_EQ(mText->CharacterAt(OBTextPosition(5)), 'E');
}

TEST_F(OBTxeTextRunsTest, ObjectMarksGoOnlyWhenStrippingAndAnObjectIsThere)
{
    Insert(mText->EngineDocument(), "a[]b[]c");
    EXPECT_EQ(mText->GetText(OBRangeSpec(0, 7), false, true), "a[]b[]c");

    SetEmbedded({1, 3});
    // Only the pair at 1 carries the object word, yet the pair at 4 goes too: one object is enough
    // for both pairs to be dropped.
    EXPECT_EQ(mText->GetText(OBRangeSpec(0, 7), false, true), "abc");
    EXPECT_EQ(mText->GetText(OBRangeSpec(0, 7), false, false), "a[]b[]c");

    std::string nested = "[[]]x";
    OBTxeText::StripEmbedMarks(nested);
    EXPECT_EQ(nested, "x");
}

TEST_F(OBTxeTextRunsTest, TheCharacterAtTheEndIsASpace)
{
    Insert(mText->EngineDocument(), "ab");
    EXPECT_EQ(mText->CharacterAt(OBTextPosition(2)), ' ');
    EXPECT_EQ(mText->CharAt(2), ' ');
    EXPECT_EQ(mText->CharacterAt(OBTextPosition(1)), 'b');
}

TEST_F(OBTxeTextRunsTest, OffsetsInAParagraphCountFromItsStart)
{
    Insert(mText->EngineDocument(), "one\rtwo three");
    EXPECT_EQ(mText->OffsetInParagraph(OBTextPosition(2)), 2);
    EXPECT_EQ(mText->OffsetInParagraph(OBTextPosition(9)), 5);
}

TEST_F(OBTxeTextRunsTest, ARunWalkYieldsEachRunWithItsFormatsInOrder)
{
    Insert(mText->EngineDocument(), "plain revised tail");
    txeStyleRecord values{};
    txeStyleRecord mask{};
    values.styleClass = 5;
    mask.styleClass = -1;
    values.styleSheetId = 9;
    mask.styleSheetId = -1;
    // Sizes are stored in fixed point with 16 fraction bits, while PointSize answers whole points,
    // here 14.
    values.pointSize = 14 << 16;
    mask.pointSize = -1;
    SetStyle({6, 13}, values, mask);

    struct Seen {
        OBGenericRange<int> range;
        std::int32_t stamp;
        std::int32_t sheet;
        std::int32_t size;
        std::string font;
    };
    std::vector<Seen> seen;
    // Cuts into the first and last runs, so their ranges come back clipped to 2 and 16 instead of
    // reaching 0 and 18.
    OBStyleRunIterator runs(*mText, OBRangeSpec(2, 16));
    for (OBStyleRunRef run = runs.Next(); run.IsValid(); run = runs.Next())
        seen.push_back({run.Range(), run.StyleClass(), run.StyleSheetID().GetStyleID(), run.PointSize(),
                        run.FontName()});

    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].range, (OBGenericRange<int>{2, 6}));
    EXPECT_EQ(seen[1].range, (OBGenericRange<int>{6, 13}));
    EXPECT_EQ(seen[2].range, (OBGenericRange<int>{13, 16}));
    EXPECT_EQ((std::vector<std::int32_t>{seen[0].stamp, seen[1].stamp, seen[2].stamp}),
              (std::vector<std::int32_t>{0, 5, 0}));
    EXPECT_EQ(seen[1].sheet, 9);
    EXPECT_EQ(seen[1].size, 14);
    EXPECT_EQ(seen[0].font, "Courier Ombrel");

    std::vector<OBGenericRange<int>> backward;
    OBStyleRunIterator back(*mText, OBRangeSpec(2, 16));
    for (OBStyleRunRef run = back.Previous(); run.IsValid(); run = back.Previous())
        backward.push_back(run.Range());
    EXPECT_EQ(backward, (std::vector<OBGenericRange<int>>{{13, 16}, {6, 13}, {2, 6}}));
}

TEST_F(OBTxeTextRunsTest, AnEmptyRangeHasNoRuns)
{
    Insert(mText->EngineDocument(), "text");
    OBStyleRunIterator runs(*mText, OBRangeSpec(2, 2));
    EXPECT_FALSE(runs.Next().IsValid());
    OBStyleRunIterator back(*mText, OBRangeSpec(2, 2));
    EXPECT_FALSE(back.Previous().IsValid());
}

TEST_F(OBTxeTextRunsTest, OneRunsFontDescHasEveryFieldValid)
{
    Insert(mText->EngineDocument(), "uniform");
    const OBFontDesc desc = mText->GetFontDesc(OBRangeSpec(0, 7));
    EXPECT_EQ(desc, OBFontDescFromSpec(desc));
}

class OBTxeTextParagraphSearchTest : public OBTxeTextRunsTest {
protected:
    // Paragraphs: 0 "Scene" (element 7), 6 "Say" (8), 10 "More" (8), 15 "Out" (9), 19 "Cut" (7).
    void SetUp() override
    {
        OBTxeTextRunsTest::SetUp();
        Insert(mText->EngineDocument(), "Scene\rSay\rMore\rOut\rCut");
        mText->SetStyleSheetID(OBStyleSheetID(0, 7, true), OBRangeSpec(0, 6));
        mText->SetStyleSheetID(OBStyleSheetID(0, 8, true), OBRangeSpec(6, 15));
        mText->SetStyleSheetID(OBStyleSheetID(0, 9, true), OBRangeSpec(15, 19));
        // The negative id still counts as element 7: the searches for 7 below find this paragraph.
        mText->SetStyleSheetID(OBStyleSheetID(0, -7, true), OBRangeSpec(19, 22));
    }
    static OBStyleSheetID Element(std::int32_t id) { return OBStyleSheetID(0, id, true); }
};

TEST_F(OBTxeTextParagraphSearchTest, NextParagraphsOfAnElementAreFoundAcrossAndWithinRuns)
{
    const OBTextPosition inSay(7);
    // Say and More share one run of element 8. With the flag set, More at 10 is found; without it
    // the rest of the starting run does not count, and no later paragraph has element 8.
    EXPECT_EQ(mText->FindNextParagraphWithStyleSheet(Element(8), true, Element(0), nullptr, inSay), 10);
    EXPECT_EQ(mText->FindNextParagraphWithStyleSheet(Element(8), false, Element(0), nullptr, inSay), -1);

    bool stopped = false;
    // The second element does not end the search: Out at 15 is passed, the answer is still 19, and
    // the flag records the passing.
    EXPECT_EQ(mText->FindNextParagraphWithStyleSheet(Element(7), false, Element(9), &stopped, inSay), 19);
    EXPECT_TRUE(stopped);
    // The flag is still true from the call before, so this also checks that the search clears it.
    EXPECT_EQ(mText->FindNextParagraphWithStyleSheet(Element(9), false, Element(7), &stopped, inSay), 15);
    EXPECT_FALSE(stopped);
}

TEST_F(OBTxeTextParagraphSearchTest, PreviousParagraphsOfAnElementAnswerTheirLastCharacter)
{
    EXPECT_EQ(mText->FindPreviousParagraphWithStyleSheet(Element(8), OBTextPosition(12)), 9);
    // The paragraph holding the start does not count: Cut has element 7 too, but the answer is the
    // return of Scene at 5.
    EXPECT_EQ(mText->FindPreviousParagraphWithStyleSheet(Element(7), OBTextPosition(20)), 5);
    EXPECT_EQ(mText->FindPreviousParagraphWithStyleSheet(Element(8), OBTextPosition(2)), -1);
}

TEST_F(OBTxeTextParagraphSearchTest, TheTextOfAnElementIsItsFirstParagraphFromThePosition)
{
    std::string text;
    // Answers the offset after the paragraph's return, 15 + 4 = 19, while the text itself comes
    // without the return.
    EXPECT_EQ(mText->FindTextOfElement(Element(9), text, OBTextPosition(0)), 19);
    EXPECT_EQ(text, "Out");
    EXPECT_EQ(mText->FindTextOfElement(Element(7), text, OBTextPosition(16)), 22);
    EXPECT_EQ(text, "Cut");
    EXPECT_EQ(mText->FindTextOfElement(Element(3), text, OBTextPosition(0)), -1);
}

TEST_F(OBTxeTextRunsTest, SentencesEndAfterTheirMarkAndBlanks)
{
    Insert(mText->EngineDocument(), "Go. Now? 3.5 left\rNext");
    struct Case {
        std::int32_t offset;
        OBGenericRange<int> range;
    };
    // The point in 3.5 ends nothing because no blank follows it; that sentence runs from 9 to 18
    // and takes in the return at 17.
    for (const Case& test : {Case{1, {0, 4}}, Case{5, {4, 9}}, Case{11, {9, 18}}, Case{20, {18, 22}}}) {
        SCOPED_TRACE(test.offset);
        EXPECT_EQ(mText->SentenceAt(OBTextPosition(test.offset)).GetRange(), test.range);
    }
}

} // namespace
