// The continued marks of a script's pages: which page shows which, and where and how they are drawn.
#include "tests/Common/SPPaginationFixture.h"

#include "Common/script-text/pagination/OBMoreContinued.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/pagination/OBPageMarks.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/prefs/OBPreference.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "Core/Common/values/OBFontDesc.h"
#include "text-engine/txeDocument.h"

#include <gtest/gtest.h>

namespace {

// Lays small scripts on pages of ten lines and checks their marks in two ways: as the strings
// PageMarks gives for a page, and as the rectangles, justification and colour that reach the
// graphics when a page's extras are drawn. SetUp gives the script its mark texts and the cue its
// indents, and the expected strings and rectangles depend on both. Draw collects what a recording
// graphics implementation is asked to draw into a list of these records, in drawing order, so
// tests index the list by position.
struct DrawnMark {
    std::string text;
    OBGenericRect<int> rect;
    int justification;
    OBColor color;
};

// Keeps a reference to the caller's list, which must outlive it. The colour is read from the font,
// because the call has no colour argument of its own.
class MarkRecordingImp : public MeasuringGraphicsImp {
public:
    explicit MarkRecordingImp(std::vector<DrawnMark>& marks) : MeasuringGraphicsImp(nullptr), mMarks(marks) {}
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                        const OBFontSpec& font) override
    {
        mMarks.push_back({text, rect, justification, font.GetTextColor()});
    }

private:
    std::vector<DrawnMark>& mMarks;
};

class OBSPTextPageMarksTest : public SPPaginationFixture {
protected:
    static constexpr std::int32_t kMarkLine = 14;  // the measuring graphics' line of 12-point type

    void SetUp() override
    {
        SPPaginationFixture::SetUp();
        OBMoreContinued settings;
        settings.SetDialogueBottom("(MORE)");
        settings.SetContinuedMarkText("(CONT'D)");
        settings.SetSceneBottom("(CONTINUED)");
        settings.SetSceneTop("CONTINUED:");
        mScript->SetMoreContinued(settings);
        OBParagraphSpec& cue = Element(OBElement::kCharacter).GetParagraphSpec();
        // These two values return as the left and right edges, 30 and 100, of the rectangles
        // expected for "(MORE)" and the repeated speaker.
        cue.SetLeftIndent(30);
        cue.SetRightIndent(100);
        Text().LayOutAgain();
    }

    // A heading, action, the cue "JOHN" and a speech whose sentence ends at word 9 splits across pages 0 and 1.
    void LaySplitSpeech(const std::string& cue = "JOHN")
    {
        Text().SetSplitsAtSentences(true);
        SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"},
                       {OBElement::kAction, Words(5)},
                       {OBElement::kCharacter, cue},
                       {OBElement::kDialogue, Words(6, {9})},
                       {OBElement::kAction, Words(1)}});
    }

    std::vector<DrawnMark> Draw(std::int32_t page)
    {
        std::vector<DrawnMark> marks;
        // The list is declared before the graphics, so it still exists when the graphics and its
        // recorder are destroyed.
        OBGraphics graphics(std::make_unique<MarkRecordingImp>(marks));
        // The rectangle is the whole page with both margins, because the marks are drawn outside
        // the text lines.
        Text().DrawPageExtras(graphics, page, {0, 0, kPageWidth, 2 * kMargin + kLinesPerPage * kLineHeight});
        return marks;
    }
};

TEST_F(OBSPTextPageMarksTest, ASplitSpeechEndsItsPageWithMoreAndOpensTheNextWithTheSpeaker)
{
    LaySplitSpeech();
    EXPECT_EQ(Text().PageMarks(0).more, "(MORE)");
    EXPECT_EQ(Text().PageMarks(1).characterContinued, "JOHN (CONT'D)");
    EXPECT_EQ(Text().PageMarks(1).more, "");
    EXPECT_EQ(Text().PageMarks(0).characterContinued, "");
}

TEST_F(OBSPTextPageMarksTest, TheSpeakerIsRepeatedAsItsCueShowsIt)
{
    LaySplitSpeech("john");
    EXPECT_EQ(Text().PageMarks(1).characterContinued, "john (CONT'D)");
    const std::string all = Text().GetText(OBRangeSpec(0, Text().TextLength()), false, false);
    const std::int32_t cue = static_cast<std::int32_t>(all.find("john"));
    // Only the style changes; the stored characters stay "john". The capitals expected next
    // therefore come from how the cue is displayed, not from its text.
    Text().SetFontDesc(OBFontDescAddStyle(OBFontStyle::AllCaps), OBRangeSpec(cue, cue + 4), false);
    EXPECT_EQ(Text().PageMarks(1).characterContinued, "JOHN (CONT'D)");
}

TEST_F(OBSPTextPageMarksTest, ACueAlreadyContinuedIsNotMarkedTwice)
{
    // The second cue differs in case and has the byte 0xD5 where the first has an apostrophe; both
    // must count as already continued. Its literal is in two pieces because a hex escape takes in
    // every hex digit after it, and the "d" would become part of it.
    for (const std::string cue : {"JOHN (CONT'D)", "JOHN (cont\xD5" "d)"}) {
        LaySplitSpeech(cue);
        EXPECT_EQ(Text().PageMarks(1).characterContinued, cue);
        Text().DeleteText(OBRangeSpec(0, Text().TextLength()));
    }
}

TEST_F(OBSPTextPageMarksTest, AScenesLaterPagesAreContinuedAndCounted)
{
    Text().SetSplitsAtSentences(false);
    // 1 + 25 lines fill pages 0 and 1 and leave six lines on page 2. The first continued page
    // carries no count, the second shows (2), and page 2 has no mark at its foot because the scene
    // ends there.
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, Words(25)}});
    EXPECT_EQ(Text().PageMarks(0).sceneTop, "");
    EXPECT_EQ(Text().PageMarks(1).sceneTop, "CONTINUED:");
    EXPECT_EQ(Text().PageMarks(2).sceneTop, "CONTINUED: (2)");
    EXPECT_EQ(Text().PageMarks(0).sceneBottom, "(CONTINUED)");
    EXPECT_EQ(Text().PageMarks(2).sceneBottom, "");
}

TEST_F(OBSPTextPageMarksTest, APageBeforeANewSceneOrANewPageParagraphIsNotContinued)
{
    Element(OBElement::kGeneral).GetParagraphSpec().SetNewPage(true);
    for (const std::int32_t next : {OBElement::kSceneHeading, OBElement::kGeneral}) {
        SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, Words(9)}, {next, Words(2)}});
        // The heading takes 10 characters and its return, the action 9 * 20 = 180, so the next
        // paragraph starts at 11 + 180 = 191. This makes sure the page really breaks there before
        // the absence of marks is checked.
        ASSERT_EQ(Text().GetPageRange(1).mStart, 191);
        EXPECT_EQ(Text().PageMarks(0).sceneBottom, "") << next;
        EXPECT_EQ(Text().PageMarks(1).sceneTop, "") << next;
        Text().DeleteText(OBRangeSpec(0, Text().TextLength()));
    }
}

TEST_F(OBSPTextPageMarksTest, TextBeforeTheFirstSceneHeadingIsContinuedNeitherAtTheFootNorAtTheTop)
{
    Text().SetSplitsAtSentences(false);
    SetParagraphs({{OBElement::kAction, Words(15)}, {OBElement::kSceneHeading, "INT. HOUSE"}});
    ASSERT_EQ(Text().PageCount(true), 2);
    EXPECT_EQ(Text().PageMarks(0).sceneBottom, "");
    EXPECT_EQ(Text().PageMarks(1).sceneTop, "");
}

// The marks that open a page stand right above its text, the others at its foot.
TEST_F(OBSPTextPageMarksTest, MarksAreDrawnInTheirBands)
{
    LaySplitSpeech();
    const std::vector<DrawnMark> first = Draw(0);
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0].text, "(MORE)");
    const int lastLineBottom = kMargin + 10 * kLineHeight;
    EXPECT_EQ(first[0].rect, OBGenericRect<int>(30, lastLineBottom, 100, lastLineBottom + kMarkLine));
    EXPECT_EQ(first[1].text, "(CONTINUED)");
    const int pageBottom = 2 * kMargin + kLinesPerPage * kLineHeight;
    EXPECT_EQ(first[1].rect, OBGenericRect<int>(0, pageBottom - kMarkLine, kPageWidth, pageBottom));
    EXPECT_EQ(first[1].justification, 2);

    const std::vector<DrawnMark> second = Draw(1);
    ASSERT_EQ(second.size(), 2u);
    EXPECT_EQ(second[0].text, "CONTINUED:");
    // The two opening marks are stacked upwards from the first text line: the speaker takes the 14
    // units above it and the scene's mark the 14 above those, so its top is 28 above the text.
    EXPECT_EQ(second[0].rect.Top(), kMargin - 2 * kMarkLine);
    EXPECT_EQ(second[0].rect.Bottom(), kMargin - kMarkLine);
    EXPECT_EQ(second[1].text, "JOHN (CONT'D)");
    EXPECT_EQ(second[1].rect, OBGenericRect<int>(30, kMargin - kMarkLine, 100, kMargin));
}

TEST_F(OBSPTextPageMarksTest, TheScenesNumberStandsBesideItsContinuedMarkAtBothMargins)
{
    Text().SetSplitsAtSentences(false);
    SetParagraphs({{OBElement::kSceneHeading, "INT. HOUSE"}, {OBElement::kAction, Words(15)}});
    OBSceneNumberMgr& numbers = Text().Data().Data().mSceneNumberMgr;
    // Offset 0 lies in the heading, so the number belongs to the scene that page 1 continues.
    numbers.SetSceneNumberAt("12", OBTextPosition(0));
    const std::vector<DrawnMark> marks = Draw(1);
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0].text, "CONTINUED:");
    const int width = 2 * MeasuringGraphicsImp::kCharacterWidth;
    const int left = numbers.GetLeftLocation();
    const int right = numbers.GetRightLocation();
    EXPECT_EQ(marks[1].text, "12");
    const int top = kMargin - 2 * kMarkLine;
    // Both number rectangles are the text's width plus 5. The left one starts at the left location
    // and the right one ends at the right location, so the extra 5 lies on the inner side of each.
    EXPECT_EQ(marks[1].rect, OBGenericRect<int>(left, top, left + width + 5, top + kMarkLine));
    EXPECT_EQ(marks[2].rect, OBGenericRect<int>(right - 5 - width, top, right, top + kMarkLine));
    // Page 0 has only its foot mark: the scene's number is not repeated beside "(CONTINUED)".
    EXPECT_TRUE(Draw(0).size() == 1u && Draw(0)[0].text == "(CONTINUED)");
}

TEST_F(OBSPTextPageMarksTest, BlackMarksTakeTheTextColourOnScreenAndStayBlackOnPaperWithoutColour)
{
    LaySplitSpeech();
    const OBColor red(0xFFFF, 0, 0);
    Text().SetForegroundColor(red);
    EXPECT_EQ(Draw(0)[0].color, red);
    const TemporaryFolder folder;
    // The current factory is deleted before another is made. The new one is not kept in a variable
    // here; the last line of the test reaches it through Instance().
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    const txeMemory document = Text().EngineDocument();
    // The printing flag is added to the attributes already set, so the others are kept.
    txeSetAttributes(txeGetAttributes(document) | kTxePrinting, document);
    for (const bool colored : {true, false}) {
        OBPrintOptions options;
        options.SetPrintColoredText(colored);
        // Draw takes no print options, so each pass stores them in the preferences before drawing.
        options.WriteToPreferences();
        EXPECT_EQ(Draw(0)[0].color, colored ? red : OBColor::Black()) << colored;
    }
    delete OBPreferencesFactory::Instance();
}

TEST_F(OBSPTextPageMarksTest, ASwitchTurnedOffTakesItsMarkAndItsRoom)
{
    LaySplitSpeech();
    OBMoreContinued settings = mScript->GetMoreContinued();
    // These change a local copy, which has no effect on the script until it is set again below.
    // The mark texts stay in place, so the marks can vanish only because of the switches.
    settings.SetSceneTopOfNext(0);
    settings.SetTopOfNext(0);
    mScript->SetMoreContinued(settings);
    // With no margin of its own, the page would show any room still held for the opening marks as
    // an effective margin above 0.
    Text().PageData().mTopMargin = 0;
    EXPECT_EQ(Text().EffectiveTopMargin(), 0);
    EXPECT_EQ(Text().PageMarks(1).characterContinued, "");
    EXPECT_EQ(Text().PageMarks(1).sceneTop, "");
    EXPECT_TRUE(Draw(1).empty());
}

} // namespace
