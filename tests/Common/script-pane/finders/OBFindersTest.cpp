// The go-to finders over a script: paragraphs of an element, scene headings, pages, script notes and revisions.
#include "tests/Common/SPPaginationFixture.h"
#include "tests/Common/ScriptTextFixture.h"
#include "tests/Common/TestDisplayMgr.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/support/EnabledStatus.h"
#include "tests/support/ScriptedResponder.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/script-pane/OBFindCommand.h"
#include "Common/script-pane/finders/OBPageFinder.h"
#include "Common/script-pane/finders/OBParagraphFinder.h"
#include "Common/script-pane/finders/OBRevisionFinder.h"
#include "Common/script-pane/finders/OBSceneFinder.h"
#include "Common/script-text/revisions/OBRevisionMgr.h"
#include "Common/script-text/revisions/OBRevisionObject.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-pane/finders/OBScriptNoteFinder.h"
#include "Core/Common/values/OBFontDesc.h"

#include <gtest/gtest.h>

namespace {

using Range = OBGenericRange<int>;

// Gives the finders a script and a display over it. The finders start from the current selection,
// so the tests place it first and successive steps build on one another.
class OBFindersTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        Text().SetFrame({0, 0, 2000, 400});
        mDisplay = std::make_unique<TestTextDisplay>(Text());
    }
    void TearDown() override
    {
        // The display refers to the fixture's text, so it has to go before the base fixture takes
        // the text down.
        mDisplay.reset();
        ScriptTextFixture::TearDown();
    }
    void Select(std::int32_t start, std::int32_t end) { Text().SetSelection(OBRangeSpec(start, end), 0); }
    Range Selection() { return Text().RangeOf(gSelectionRangeSpec); }
    // Steps from the selection and answers where it went; the display must have recorded it too.
    Range Step(OBFinder& finder, bool previous, const std::string& target = {})
    {
        finder.GoToNextOrPrevious(previous, *mDisplay, target);
        EXPECT_EQ(mDisplay->GetSelectionPair(), Selection());
        return Selection();
    }

    std::unique_ptr<TestTextDisplay> mDisplay;
};

// A found paragraph is selected without its mark. Stepping on from the last action beeps and keeps
// the selection, whereas an element name the script doesn't have moves nothing and does not beep,
// which is why the count stays at 1.
TEST_F(OBFindersTest, TheParagraphFinderStepsThroughTheParagraphsOfTheNamedElement)
{
    // Heading 0-6, actions 7-10 and 11-14, cue 15-18, action 19-22.
    Fill({{kHeading, "INT. A"}, {kAction, "one"}, {kAction, "two"}, {kCharacter, "BOB"}, {kAction, "six"}});
    OBParagraphFinder finder;
    Select(0, 0);
    EXPECT_EQ(Step(finder, false, "Action"), (Range{7, 10}));
    EXPECT_EQ(Step(finder, false, "Action"), (Range{11, 14})) << "the next paragraph of the same element";
    EXPECT_EQ(Step(finder, false, "Action"), (Range{19, 22}));
    EXPECT_EQ(Step(finder, false, "Action"), (Range{19, 22}));
    EXPECT_EQ(mResponder.Beeps(), 1);
    EXPECT_EQ(Step(finder, true, "Character"), (Range{15, 18}));
    EXPECT_EQ(Step(finder, true, "Nothing"), (Range{15, 18})) << "an element the script lacks";
    EXPECT_EQ(mResponder.Beeps(), 1);
}

// The paragraphs start at 0, 12 and 23. The lower-case "mary" at 0 is passed over, only the four
// letters found are selected, and a repeated search goes on from the current match instead of
// finding it again.
TEST_F(OBFindersTest, TheParagraphFinderFindsTheStartTextInItsCase)
{
    Fill({{kAction, "mary waits."}, {kAction, "Mary sits."}, {kAction, "Mary goes."}});
    OBParagraphFinder finder;
    Select(0, 0);
    finder.FindText(false, *mDisplay, "Action", "Mary");
    EXPECT_EQ(mDisplay->GetSelectionPair(), (Range{12, 16}));
    finder.FindText(false, *mDisplay, "Action", "Mary");
    EXPECT_EQ(mDisplay->GetSelectionPair(), (Range{23, 27}));
    finder.FindText(true, *mDisplay, "Action", "Mary");
    EXPECT_EQ(mDisplay->GetSelectionPair(), (Range{12, 16}));
}

TEST_F(OBFindersTest, TheStartTextIsSearchedInTheActiveDisplayWhateverDisplayIsGiven)
{
    Fill({{kAction, "mary waits."}, {kAction, "Mary sits."}});
    OBParagraphFinder finder;
    Select(0, 0);
    TestTextDisplay other(Text());
    TestDisplayMgr displays;
    // The manager is not handed to the finder, which has to find it by itself. The match is
    // expected in this active display although the call names the other one.
    displays.mDisplay = mDisplay.get();
    finder.FindText(false, other, "Action", "Mary");
    EXPECT_EQ(mDisplay->GetSelectionPair(), (Range{12, 16}));
}

// The headings cover 0-6 and 11-17. A full stop at the end makes no difference on either side:
// "7." finds the mark "7", and "8" finds the mark "8.".
TEST_F(OBFindersTest, TheSceneFinderGoesToAHeadingByNumberOrToTheNextHeading)
{
    // Headings at 0 and 13, 7 and 8.
    Fill({{kHeading, "INT. A"}, {kAction, "one"}, {kHeading, "EXT. B"}, {kAction, "two"}});
    OBSceneNumberMgr& numbers = Text().Data().Data().mSceneNumberMgr;
    numbers.SetParagraphMark(OBParagraphMarkKind::Number, "7", OBTextPosition(0));
    numbers.SetParagraphMark(OBParagraphMarkKind::Number, "8.", OBTextPosition(11));
    OBSceneFinder finder;
    struct Case {
        const char* number;
        Range selected;
    };
    // The order of the rows matters: "9" and the empty number find nothing and keep the selection
    // that "8" left at 11-17.
    for (const Case& row : {Case{"7.", {0, 6}}, Case{"8", {11, 17}}, Case{"9", {11, 17}}, Case{"", {11, 17}}}) {
        finder.GoToName(row.number, *mDisplay);
        EXPECT_EQ(Selection(), row.selected) << row.number;
    }
    Select(0, 0);
    EXPECT_EQ(Step(finder, false), (Range{11, 17}));
    Step(finder, false);
    // The single beep comes from stepping past the last heading; the numbers not found above made
    // none.
    EXPECT_EQ(mResponder.Beeps(), 1);
}

// A note takes two characters of the text. The first one, put in at 4, moves the rest along by
// two, so offset 10 is the start of "three", which stood at 8 before.
TEST_F(OBFindersTest, TheScriptNoteFinderSelectsANotesTwoCharacters)
{
    Fill({{kAction, "one two three"}});
    Text().InsertEmbeddedRef(OBScriptNote(1, '!'), 4);
    Text().InsertEmbeddedRef(OBScriptNote(2, '*'), 10);
    OBScriptNoteFinder finder;
    Select(0, 0);
    EXPECT_EQ(Step(finder, false), (Range{4, 6}));
    EXPECT_EQ(Step(finder, false), (Range{10, 12}));
    EXPECT_EQ(Step(finder, true), (Range{4, 6}));
    Step(finder, true);
    EXPECT_EQ(mResponder.Beeps(), 1);
}

// From the caret at 8 the note at 4-6 lies behind, so only a step in the Previous direction can
// reach it.
TEST_F(OBFindersTest, AFindCommandStepsItsFinderInItsDirectionAndIsAlwaysEnabled)
{
    Fill({{kAction, "one two three"}});
    Text().InsertEmbeddedRef(OBScriptNote(1, '!'), 4);
    Select(8, 8);
    OBFindCommand previous(*mDisplay, OBFindCommand::Direction::Previous, std::make_unique<OBScriptNoteFinder>());
    // Starts as false, so the command has to enable its target for the check to pass.
    bool enabled = false;
    OBCommandUIObject target(std::make_unique<EnabledStatus>(enabled));
    EXPECT_TRUE(previous.UpdateStatus(target));
    EXPECT_TRUE(enabled);
    EXPECT_TRUE(previous.Execute());
    EXPECT_EQ(Selection(), (Range{4, 6}));

    // A pane that shows no text gives the finder nothing to search. The command still counts as
    // carried out, without a beep.
    OBDisplayPane notText;
    EXPECT_TRUE(OBFindCommand(notText, OBFindCommand::Direction::Next, std::make_unique<OBScriptNoteFinder>())
                    .Execute());
    EXPECT_EQ(mResponder.Beeps(), 0);
}

class OBRevisionFinderTest : public OBFindersTest {
protected:
    // "aaaa bbbb cccc dddd eeee": the words at 0, 5, 10, 15 and 20.
    void SetUp() override
    {
        OBFindersTest::SetUp();
        Fill({{kAction, "aaaa bbbb cccc dddd eeee"}});
        // Removes the sets a new script may bring, leaving just the two added here. Pink is second
        // in the list but has the ID 3, so a finder that mixed up position and ID would fail.
        Revisions().GetRevisions().clear();
        AddSet("Blue", 1);
        AddSet("Pink", 3);
    }
    OBRevisionMgr& Revisions() { return Text().Data().Data().mRevisionMgr; }
    void AddSet(const std::string& name, std::int32_t id)
    {
        OBRevisionObject set;
        set.SetName(name);
        set.SetID(id);
        Revisions().GetRevisions().push_back(set);
    }
    // A stamp in a point size of its own stays a run of its own.
    void Stamp(std::int32_t id, Range range, std::int32_t size = 12)
    {
        Text().SetFontDesc(OBFontDescSize(size), OBRangeSpec(range), false);
        Text().SetRevisionStamp(id, OBRangeSpec(range));
    }
    // Steps once from a caret of its own, independent of earlier steps; a following Step goes on
    // from the result. An empty set name means the current set, which is Blue here.
    Range From(std::int32_t caret, bool previous, const std::string& set = {})
    {
        Select(caret, caret);
        return Step(mFinder, previous, set);
    }

    OBRevisionFinder mFinder;
};

// The different point sizes keep 5-9 and 9-14 apart as runs although they carry the same stamp, so
// the finder has to join them itself. A deletion mark has no length: at 14 or at 5 it touches the
// range and is taken in with it, instead of being found as a stop of its own.
TEST_F(OBRevisionFinderTest, TouchingStretchesOfTheSetAreOneRange)
{
    Stamp(1, {5, 9});
    Stamp(1, {9, 14}, 14);
    EXPECT_EQ(From(0, false), (Range{5, 14})) << "two touching runs, forward";
    EXPECT_EQ(From(24, true), (Range{5, 14})) << "two touching runs, backward";
    Text().DeletionMgr().AddDeletion(1, 14);
    EXPECT_EQ(From(24, true), (Range{5, 14})) << "a run and a deletion mark at its end";
    Text().DeletionMgr().AddDeletion(1, 5);
    EXPECT_EQ(From(0, false), (Range{5, 14})) << "a deletion mark at a run's start";
}

// The single unstamped space at 9 is enough to separate 5-9 from 10-14. Unlike the paragraph
// finder, this one stays silent when nothing more is found, as the beep count at the end confirms.
TEST_F(OBRevisionFinderTest, AGapEndsTheRangeAndOtherSetsAreSkipped)
{
    Stamp(1, {5, 9});
    Stamp(1, {10, 14});
    Stamp(3, {15, 19});
    EXPECT_EQ(From(0, false), (Range{5, 9}));
    EXPECT_EQ(Step(mFinder, false), (Range{10, 14}));
    EXPECT_EQ(Step(mFinder, false), (Range{10, 14})) << "nothing further of the current set, and no beep";
    EXPECT_EQ(From(24, true), (Range{10, 14})) << "a backward run keeps its own start";
    EXPECT_EQ(From(0, false, "Pink"), (Range{15, 19}));
    Select(0, 0);
    mFinder.GoToNextOrPrevious(false, *mDisplay, "Green");
    EXPECT_EQ(Selection(), (Range{0, 0})) << "a set the script lacks";
    // This mark touches no stamped text, so it is found as the empty range 22-22. The search
    // starts at 19, right behind the Pink run at 15-19.
    Text().DeletionMgr().AddDeletion(3, 22);
    EXPECT_EQ(From(19, false, "Pink"), (Range{22, 22})) << "a lone deletion mark";
    EXPECT_EQ(mResponder.Beeps(), 0);
}

// Tests going to pages in a script of one long paragraph that runs over at least three of them.
// The display is again released before the text it refers to.
class OBPageFinderTest : public SPPaginationFixture {
protected:
    void SetUp() override
    {
        SPPaginationFixture::SetUp();
        SetParagraphs({{OBElement::kAction, Words(25)}});
        mDisplay = std::make_unique<TestTextDisplay>(Text());
        Text().SetSelection(OBRangeSpec(0), 0);
    }
    void TearDown() override
    {
        mDisplay.reset();
        SPPaginationFixture::TearDown();
    }
    // Pages are counted from zero here but labelled from one, so the page labelled "3" is
    // PageStart(2).
    std::int32_t PageStart(std::int32_t page) { return Text().RangeOf(OBPageRangeSpec(page)).mStart; }
    std::int32_t Caret() { return Text().RangeOf(gSelectionRangeSpec).mStart; }

    std::unique_ptr<TestTextDisplay> mDisplay;
    OBPageFinder mFinder;
    ScriptedResponder mResponder;
};

TEST_F(OBPageFinderTest, ALabelPutsTheCaretAtItsPageUnlessItIsTheCurrentPage)
{
    // Without a real third page the checks below could compare equal offsets and pass without any
    // move.
    ASSERT_GT(PageStart(2), PageStart(1));
    // A range instead of a caret shows that going to the current page leaves the selection alone
    // and doesn't collapse it to the page start.
    Text().SetSelection(OBRangeSpec(3, 5), 0);
    mFinder.GoToName("1", *mDisplay);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), (Range{3, 5})) << "the current page";
    mFinder.GoToName("3", *mDisplay);
    EXPECT_EQ(Caret(), PageStart(2));
    EXPECT_EQ(mDisplay->GetSelectionPair(), (Range{PageStart(2), PageStart(2)}));
    mFinder.GoToNextOrPrevious(true, *mDisplay, {});
    EXPECT_EQ(Caret(), PageStart(1));
}

// "9" is past the last page and "x" is no page label. Both bring up an alert and leave the caret
// at 0, and so does stepping back from the first page, which makes three alerts in all.
TEST_F(OBPageFinderTest, ALabelOfNoPageIsShownAndChangesNothing)
{
    for (const char* label : {"9", "x"}) {
        // The answer has to be queued before the call, because the alert comes up while GoToName
        // is still running.
        mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
        mFinder.GoToName(label, *mDisplay);
        EXPECT_EQ(Caret(), 0) << label;
    }
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    mFinder.GoToNextOrPrevious(true, *mDisplay, {});
    EXPECT_EQ(mResponder.Asked().size(), 3u) << "no page before the first";
}

} // namespace
