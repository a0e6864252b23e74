// The script pane's own commands: bookmarks proposed, inserted and visited, and the current scene selected.
#include "tests/Common/ScriptTextFixture.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/support/PostCount.h"

#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-pane/OBScriptPaneCommandHandler.h"
#include "Core/Common/base/OBCommandNumbers.h"

#include <gtest/gtest.h>

namespace {

using PaneHandler = OBScriptPaneCommandHandler;
using Kind = OBQuestion::Kind;

// Runs the handler on a real display over the script text, with the responder standing in for the
// user: it counts beeps and gives the queued answers.
class OBScriptPaneCommandHandlerTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        Text().SetFrame({0, 0, 2000, 400});
        mDisplay = std::make_unique<TestTextDisplay>(Text());
        mHandler = std::make_unique<PaneHandler>(mDisplay.get());
    }
    void TearDown() override
    {
        // The handler holds a plain pointer to the display, and the display works on the base
        // fixture's text, so they go in the reverse order of their making.
        mHandler.reset();
        mDisplay.reset();
        ScriptTextFixture::TearDown();
    }
    // Paragraphs at 0, 4, 8, 12 and 16; those at 4 and 12 bookmarked.
    void FillBookmarked()
    {
        // Three letters and a paragraph break make four characters each, which puts the starts at
        // multiples of four.
        Fill({{kAction, "one"}, {kAction, "two"}, {kAction, "six"}, {kAction, "ten"}, {kAction, "end"}});
        Mark(4, "second");
        Mark(12, "fourth");
    }
    void Mark(std::int32_t offset, const std::string& name)
    {
        // Sets the mark directly in the script's data, so no name is asked for and the handler
        // takes no part.
        Marks().SetParagraphMark(OBParagraphMarkKind::Bookmark, name, OBTextPosition(offset));
    }
    OBSceneNumberMgr& Marks() { return Text().Data().Data().mSceneNumberMgr; }
    void Select(std::int32_t start, std::int32_t end) { Text().SetSelection(OBRangeSpec(start, end), 0); }
    OBGenericRange<int> Selection() { return Text().RangeOf(gSelectionRangeSpec); }

    std::unique_ptr<TestTextDisplay> mDisplay;
    std::unique_ptr<PaneHandler> mHandler;
};

TEST_F(OBScriptPaneCommandHandlerTest, TheProposedNameIsTheSelectionOrTheParagraphsFirstSentenceShortened)
{
    struct Case {
        const char* paragraph;
        std::int32_t selectionStart;
        std::int32_t selectionEnd;
        const char* proposed;
    };
    // The table keeps a pointer into this string, so it must outlive the loop.
    const std::string thirty(30, 'x');
    // A selection of 28 characters, "Mary opens the door and wait", passes whole. Longer text is
    // cut back to the last full word and gets "...": "INT. HOUSE - NIGHT. John ent" becomes "INT.
    // HOUSE - NIGHT. John...". The 30 letters without a space have no word end to go back to and
    // are cut as they stand.
    const Case cases[] = {
        {"  Mary opens the door. She waits.", 5, 5, "Mary opens the door."},
        {"INT. HOUSE - NIGHT. John enters the long hallway", 0, 0, "INT. HOUSE - NIGHT. John..."},
        {"Mary opens the door and waits for the rain to stop", 3, 3, "Mary opens the door and..."},
        {"Mary opens the door and wait, then", 0, 28, "Mary opens the door and wait"},
        {thirty.c_str(), 0, 30, "xxxxxxxxxxxxxxxxxxxxxxxxxxxx..."},
        {"She waits. Rain.", 4, 10, "waits."},
    };
    for (const Case& row : cases) {
        Fill({{kAction, row.paragraph}});
        Select(row.selectionStart, row.selectionEnd);
        EXPECT_EQ(mHandler->DefaultBookmarkName(), row.proposed) << row.paragraph;
    }
    Fill({{kAction, "Mary waits. She sits."}, {kAction, "Rain."}});
    // The first paragraph takes 22 characters with its break, so 2 to 24 reaches into "Rain." and
    // the name falls back to the first sentence of the paragraph where the selection starts.
    Select(2, 24);
    EXPECT_EQ(mHandler->DefaultBookmarkName(), "Mary waits.") << "a selection past its paragraph";
}

TEST_F(OBScriptPaneCommandHandlerTest, NextBookmarkSelectsTheParagraphItStandsInThenMovesOnAndBeepsAtTheEnd)
{
    FillBookmarked();
    // The caret stands inside the bookmarked paragraph at 4 without selecting it, so that
    // paragraph comes first; once it is selected whole, the next call goes on to 12.
    Select(5, 5);
    ASSERT_TRUE(mHandler->ObeyCommand(kCmdNextBookmark));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{4, 8}));
    EXPECT_EQ(mDisplay->GetSelectionPair(), Selection()) << "the display records it";
    mHandler->ObeyCommand(kCmdNextBookmark);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{12, 16}));
    // There is no wrapping round: the selection stays on the last bookmark.
    mHandler->ObeyCommand(kCmdNextBookmark);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{12, 16}));
    EXPECT_EQ(mResponder.Beeps(), 1);
}

TEST_F(OBScriptPaneCommandHandlerTest, PreviousBookmarkMovesBackAndBeepsBeforeTheFirst)
{
    FillBookmarked();
    Select(17, 17);
    mHandler->ObeyCommand(kCmdPreviousBookmark);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{12, 16}));
    mHandler->ObeyCommand(kCmdPreviousBookmark);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{4, 8}));
    mHandler->ObeyCommand(kCmdPreviousBookmark);
    EXPECT_EQ(mResponder.Beeps(), 1);

    // The beep count runs on from the steps above, hence 2 below.
    Mark(0, "first");
    Select(0, 4);
    mHandler->ObeyCommand(kCmdPreviousBookmark);
    EXPECT_EQ(mResponder.Beeps(), 2) << "the first paragraph of the script, selected";
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 4}));
}

TEST_F(OBScriptPaneCommandHandlerTest, APopUpItemGoesToThatBookmarkCountedFromTheTopWhateverTheSelection)
{
    FillBookmarked();
    struct Case {
        std::int32_t item;
        OBGenericRange<int> selected;
    };
    for (const Case& row : {Case{1, {4, 8}}, Case{2, {12, 16}}}) {
        // Setting the caret back to the last paragraph each time shows that items are counted from
        // the top and not from the selection.
        Select(17, 17);
        // Bookmarks start at item 3 of the pop-up: item 3 goes to the one at 4, item 4 to the one
        // at 12, and item 5 is past the end.
        mHandler->GoToBookmarkItem(row.item + 2);
        EXPECT_EQ(Selection(), row.selected) << "item " << row.item;
    }
    mHandler->GoToBookmarkItem(3 + 2);
    EXPECT_EQ(mResponder.Beeps(), 1) << "past the last bookmark";
}

TEST_F(OBScriptPaneCommandHandlerTest, InsertingABookmarkNamesTheSelectionsParagraphUnlessCancelled)
{
    Fill({{kAction, "one"}, {kAction, "Mary waits."}});
    // "one" and its break fill 0 to 4, so offset 6 lies in the second paragraph and the mark must
    // land at its start, 4.
    Select(6, 6);
    PostCount posts(kDocModified, static_cast<OBTextInterface*>(&Text()));
    OBAnswer named;
    named.mChoice = OBAnswer::kOK;
    named.mText = "Door";
    // Answers are used up in order: the command below gets "Door", the pop-up item after it gets
    // the cancel.
    mResponder.Then(Kind::Text, named).Then(Kind::Text, OBAnswer::kCancel);

    ASSERT_TRUE(mHandler->ObeyCommand(kCmdInsertBookmark));
    EXPECT_EQ(mResponder.LastAsked().mText, "Mary waits.");
    EXPECT_EQ(Marks().GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(4)), "Door");
    EXPECT_EQ(posts.count, 1);

    // Item 1 lies below the bookmarks and asks for a name as well; the cancelled question must
    // leave both the old name and the count of posts as they were.
    mHandler->GoToBookmarkItem(1);
    EXPECT_EQ(Marks().GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(4)), "Door");
    EXPECT_EQ(posts.count, 1);
}

TEST_F(OBScriptPaneCommandHandlerTest, SelectSceneSelectsTheWholeSceneOrBeepsBeforeTheFirstHeading)
{
    Fill({{kAction, "Cold open."}, {kHeading, "INT. HOUSE"}, {kAction, "Mary waits."}, {kHeading, "EXT. ROAD"}});
    // The paragraphs start at 0, 11, 22 and 34. Offset 25 is in "Mary waits.", whose scene runs
    // from its heading at 11 up to the next heading at 34.
    Select(25, 25);
    ASSERT_TRUE(mHandler->ObeyCommand(kCmdSelectCurrentScene));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{11, 34}));
    Select(2, 2);
    mHandler->ObeyCommand(kCmdSelectCurrentScene);
    EXPECT_EQ(mResponder.Beeps(), 1);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{2, 2}));
}

TEST_F(OBScriptPaneCommandHandlerTest, OtherCommandsAndAPaneWithoutADisplayAreLeftAlone)
{
    EXPECT_FALSE(mHandler->ObeyCommand(12));
    EXPECT_FALSE(mHandler->FindCommandStatus());
    // Without a display the handler still claims the command, but does nothing and does not beep.
    PaneHandler alone(nullptr);
    EXPECT_TRUE(alone.ObeyCommand(kCmdNextBookmark));
    EXPECT_EQ(alone.DefaultBookmarkName(), "");
    EXPECT_EQ(mResponder.Beeps(), 0);
}

} // namespace
