// Drawing a script's revisions: which runs take their set's colour and style and which lines get a mark beside them,
// on screen and on paper.
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextDrawHooks.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "tests/Common/OBScriptFixture.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeRedisplay.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <utility>

namespace {

const OBColor kSetOneColor{0, 0, 0xC000};
const OBColor kSetTwoColor{0x8000, 0, 0x8000};
// Serves both as a set's style and as the bit looked for in the drawn face, so the two must agree
// on it.
constexpr std::uint32_t kUnderline = 0x4;

// Gives each test a script of three lines: "one" typed under set 1, "two" under set 2, which
// underlines, and "three" outside revision mode. Draw repaints the text and gathers what reached
// the recording surfaces, so the tests change settings and compare the results.
class OBSPTextRevisionDrawingTest : public OBScriptFixture {
protected:
    void SetUp() override
    {
        OBScriptFixture::SetUp();
        mText = mScript->GetText();
        OBRevisionMgr& revisions = Revisions();
        // Emptied first so that the two sets land on indices 0 and 1, which the typing below
        // relies on.
        revisions.GetRevisions().clear();
        AddSet(1, kSetOneColor, "*");
        AddSet(2, kSetTwoColor, "#");
        revisions.GetRevisions()[1].SetStyle(kUnderline);
        TypeIn(0, "one\r");
        TypeIn(1, "two\r");
        TypeIn(-1, "three");
        // Typing the unrevised line left the current index at 0, so set 2 has to be chosen again
        // after it.
        revisions.SetCurrentRevisionIndex(1);
        mText->SetVisibleArea({0, 0, 2000, 20000});
    }

    OBRevisionMgr& Revisions() { return mText->Data().Data().mRevisionMgr; }
    void AddSet(std::int32_t id, const OBColor& color, const std::string& mark)
    {
        OBRevisionObject set;
        set.SetID(id);
        set.SetColor(color);
        set.SetMark(mark);
        Revisions().GetRevisions().push_back(set);
    }
    // A negative index types unrevised text; the current index is then held at 0, as -1 names no
    // set. The text goes in at the end, and the mode is switched off afterwards so that later
    // changes are not recorded as revisions.
    void TypeIn(std::int32_t setIndex, const std::string& typed)
    {
        Revisions().SetRevisionMode(setIndex >= 0);
        Revisions().SetCurrentRevisionIndex(std::max(setIndex, 0));
        mText->SetSelection(OBRangeSpec(mText->TextLength()), 0);
        Insert(mText->EngineDocument(), typed);
        Revisions().SetRevisionMode(false);
    }

    struct Drawing {
        // Keyed by the drawn text, so a text drawn twice keeps its last colour. The words in these
        // scripts differ for that reason.
        std::map<std::string, OBColor> colors;
        std::vector<std::string> underlined;
        std::vector<std::string> marks;
    };
    // Script text and marks arrive by two routes: the runs with colour and face in
    // mGraphics.drawn, the marks as text entries in the surfaces' log. Both keep growing, so they
    // are emptied before the repaint or results of an earlier drawing would be counted again.
    Drawing Draw()
    {
        mGraphics.drawn.clear();
        std::vector<std::string>& log = static_cast<MeasuringGraphicsFactory&>(*mSurfaces).mLog;
        log.clear();
        txeRedisplay(txeMemoryUse<txeDocument>(mText->EngineDocument()).get(), nullptr, 0, -1, kTxeNoMemory, nullptr,
                     kTxeDrawOver, txeCaretAfter::Leave);
        Drawing drawing;
        for (const auto& drawn : mGraphics.drawn) {
            drawing.colors[drawn.text] = OBFromTxeColor(drawn.fore);
            if (drawn.face & kUnderline)
                drawing.underlined.push_back(drawn.text);
        }
        for (const std::string& entry : log)
            if (entry.rfind("text ", 0) == 0)
                drawing.marks.push_back(entry.substr(5, entry.find(' ', 5) - 5));
        return drawing;
    }

    OBSPText* mText = nullptr;
};

TEST_F(OBSPTextRevisionDrawingTest, OnlyTheShownSetsAreColouredAndMarked)
{
    struct Case {
        const char* name;
        bool showAllSets;
        bool showAllMarks;
        OBColor one;
        std::vector<std::string> marks;
    };
    const OBColor plain = mText->ForegroundColor();
    // Set 2 is current, so its colour and mark show in each case. The two flags work apart from
    // each other: showing all sets colours "one" without adding its mark, and showing all marks
    // adds "*" while "one" stays plain.
    const Case cases[] = {
        {"the current set", false, false, plain, {"#"}},
        {"every set in colour", true, false, kSetOneColor, {"#"}},
        {"every mark", false, true, plain, {"*", "#"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Revisions().SetShowAllSets(test.showAllSets);
        Revisions().SetShowAllMarks(test.showAllMarks);
        const Drawing drawing = Draw();
        EXPECT_EQ(drawing.colors.at("one"), test.one);
        EXPECT_EQ(drawing.colors.at("two"), kSetTwoColor);
        EXPECT_EQ(drawing.colors.at("three"), plain);
        EXPECT_EQ(drawing.underlined, std::vector<std::string>{"two"}) << "the style of the set shown, on its run";
        EXPECT_EQ(drawing.marks, test.marks);
    }
}

TEST_F(OBSPTextRevisionDrawingTest, APrintWithoutColouredRevisionsKeepsTheirMarksButNotTheirColours)
{
    const TemporaryFolder folder;
    delete OBPreferencesFactory::Instance();
    // The pointer is not kept, because the new factory is reached through Instance(), which is
    // also how the test deletes it at the end.
    new OBFilePreferencesFactory("ombrel");
    OBPrintOptions options;
    options.SetPrintColoredText(true);
    options.SetPrintColoredRevisions(false);
    // Draw is not handed these options, so they have to reach the drawing through the preferences.
    options.WriteToPreferences();
    // The printing bit is added to the document's present attributes, so that its other settings
    // stay as they were.
    txeSetAttributes(txeGetAttributes(mText->EngineDocument()) | kTxePrinting, mText->EngineDocument());

    const Drawing drawing = Draw();
    EXPECT_EQ(drawing.colors.at("two"), mText->ForegroundColor());
    // Leaving out the colour must not take the set's style with it.
    EXPECT_EQ(drawing.underlined, std::vector<std::string>{"two"});
    EXPECT_EQ(drawing.marks, std::vector<std::string>{"#"});
    delete OBPreferencesFactory::Instance();
}

TEST_F(OBSPTextRevisionDrawingTest, AParagraphsSceneNumberIsDrawnBesideItsFirstLineInTheMarginsShown)
{
    OBSceneNumberMgr& numbers = mText->Data().Data().mSceneNumberMgr;
    // "one" and "two" take four characters each with their returns, so position 8 is the start of
    // "three".
    numbers.SetParagraphMark(OBParagraphMarkKind::Number, "12", OBTextPosition(8));
    numbers.SetLeftLocation(54);
    numbers.SetRightLocation(531);

    // The left and right edges of each box "12" was drawn in.
    const auto boxes = [&] {
        std::vector<std::string>& log = static_cast<MeasuringGraphicsFactory&>(*mSurfaces).mLog;
        // Draw empties and refills the log that the reference above points to, so the entries must
        // be read after it; its own result is not needed.
        Draw();
        std::vector<std::pair<int, int>> drawn;
        for (const std::string& entry : log) {
            int left = 0, top = 0, right = 0, bottom = 0;
            // Four converted numbers mean that the entry is a "12" with a complete box; entries
            // for other text stop matching before the first number.
            if (std::sscanf(entry.c_str(), "text 12 %d,%d,%d,%d", &left, &top, &right, &bottom) == 4)
                drawn.emplace_back(left, right);
        }
        return drawn;
    };
    // Two characters of 5 points and the gap, from the left location or up to the right one.
    EXPECT_EQ(boxes(), (std::vector<std::pair<int, int>>{{54, 69}, {516, 531}}));
    numbers.SetShowNumbersOnLeft(false);
    EXPECT_EQ(boxes().size(), 1u);
}

TEST_F(OBSPTextRevisionDrawingTest, InAComparisonOnlyPureRedOrBlueTextMarksItsLine)
{
    OBScript script;
    OBSPText& comparison = *script.GetText();
    comparison.MarkAsComparisonText();
    Insert(comparison.EngineDocument(), "added\rchanged\rplain");
    // The end is exclusive: "added" covers 0 to 5, the return sits at 5, and "changed" runs from 6
    // to 13.
    const auto colour = [&](std::int32_t start, std::int32_t end, const OBColor& color) {
        OBFontDesc desc;
        desc.SetTextColor(color);
        comparison.SetFontDesc(desc, OBRangeSpec(start, end), false);
    };
    colour(0, 5, {0xFFFF, 0, 0});
    // A red below full strength, which must not count as the pure red of a comparison.
    colour(6, 13, {0xC000, 0, 0});
    // Draw works on mText, so it is pointed at the local script, which lives until this test ends.
    mText = &comparison;
    mText->SetVisibleArea({0, 0, 2000, 20000});

    // The single bar belongs to "added"; neither the darker red nor the uncoloured line gets one.
    EXPECT_EQ(Draw().marks, std::vector<std::string>{"|"});
}

} // namespace
