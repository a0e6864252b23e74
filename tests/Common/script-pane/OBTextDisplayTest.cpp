// Text displays over a shared script text: each keeps its own selection, follows the text only while it is the
// target, routes menu commands through its factory, and edits the text in place of its selection.
#include "tests/Common/ScriptTextFixture.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/support/EnabledStatus.h"
#include "tests/support/PostCount.h"

#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"
#include "Core/Common/base/OBClipboard.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/text/OBTxeNotifications.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

using Posts = PostCount;

using Factory = OBTextPaneCommandFactory;

// Sets up two displays on one text, which has a single selection of its own. Tests set mTarget by
// hand to say which display is in charge, then compare the text's selection with the one each
// display has recorded.
class OBTextDisplayTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        // The clipboard is shared by the whole process, so what an earlier test left there must
        // go.
        OBClipboard::Clear();
        Text().SetFrame({0, 0, 2000, 400});
        Fill({{kAction, "Mary opens the door."}});
        mFirst = std::make_unique<TestTextDisplay>(Text());
        mSecond = std::make_unique<TestTextDisplay>(Text());
        // Observing starts after the text is filled, so a display begins with no recorded
        // selection.
        for (TestTextDisplay* display : {mFirst.get(), mSecond.get()})
            display->ObserveText();
    }
    void TearDown() override
    {
        // Both displays refer to the fixture's text and must be gone before it is torn down.
        mFirst.reset();
        mSecond.reset();
        ScriptTextFixture::TearDown();
    }
    OBGenericRange<int> Selection() { return Text().RangeOf(gSelectionRangeSpec); }
    // Enabled, or nullopt when the command is not the display's.
    std::optional<bool> Status(std::int32_t command)
    {
        bool enabled = false;
        OBCommandUIObject target(std::make_unique<EnabledStatus>(enabled, command));
        // A false answer means that the command is not the display's, which differs from a command
        // it knows but has disabled; the optional keeps the two apart.
        if (!mFirst->FindCommandStatus(target))
            return std::nullopt;
        return enabled;
    }
    void Select(std::int32_t start, std::int32_t end) { mFirst->SetSelection(OBRangeSpec(start, end), 0); }
    // A pointer that is not null locks the text; the fixture's own address serves.
    void Lock() { Text().SetDocumentValue(this); }

    std::unique_ptr<TestTextDisplay> mFirst;
    std::unique_ptr<TestTextDisplay> mSecond;
};

TEST_F(OBTextDisplayTest, EachDisplayPutsItsOwnSelectionBackWhenActivatedOrDrawing)
{
    mFirst->SetSelection(OBRangeSpec(0, 4), 0);
    mFirst->mTarget = false;
    mSecond->Activate();
    mSecond->SetSelection(OBRangeSpec(10, 14), 0);
    // Hands the target role to the first display and leaves the second without it.
    std::swap(mFirst->mTarget, mSecond->mTarget);
    mFirst->Activate();
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 4}));
    // The first display must stop being the target before the second one draws, or it would follow
    // the text to 10 to 14 and lose its own 0 to 4.
    mFirst->mTarget = false;
    mSecond->PrepareToDraw();
    EXPECT_EQ(Selection(), (OBGenericRange<int>{10, 14}));
    EXPECT_EQ(mFirst->GetSelectionPair(), (OBGenericRange<int>{0, 4}));
}

// Taking the text over is no edit: a document whose pane is activated again has nothing new to save.
TEST_F(OBTextDisplayTest, ActivatingADisplayWithACaretLeavesTheTextUnchanged)
{
    Select(5, 5);
    // Counting starts after the selection is made, so it covers the two activations alone.
    Posts changes(kTextChanged, static_cast<OBTextInterface*>(&Text()));
    mSecond->Activate();
    mFirst->Activate();
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{5, 5}));
}

TEST_F(OBTextDisplayTest, OnlyTheTargetFollowsTheTextsSelection)
{
    mSecond->mTarget = false;
    Text().SetSelection(OBRangeSpec(2, 6), 0);
    EXPECT_EQ(mFirst->GetSelectionPair(), (OBGenericRange<int>{2, 6}));
    EXPECT_EQ(mSecond->GetSelectionPair(), OBTextDisplay::kUnsetSelection);
}

TEST_F(OBTextDisplayTest, OnlyAChangedSelectionPostsAndOnlyANarrowerOneRefreshes)
{
    Select(2, 6);
    Posts posts(kSelectionChanged, static_cast<OBDisplayPane*>(mFirst.get()));
    mFirst->SelectionMayHaveChanged();
    EXPECT_EQ(posts.count, 0);

    // From 2 to 6 the selection grows to 2 to 9, which posts but needs no refresh; shrinking it to
    // 3 to 4 below does both.
    Text().SetSelectionRange(OBRangeSpec(2, 9), 0);
    mFirst->SelectionMayHaveChanged();
    EXPECT_EQ(posts.count, 1);
    EXPECT_EQ(mFirst->mRefreshes, 0);

    Text().SetSelectionRange(OBRangeSpec(3, 4), 0);
    mFirst->SelectionMayHaveChanged();
    EXPECT_EQ(posts.count, 2);
    EXPECT_EQ(mFirst->mRefreshes, 1);
}

TEST_F(OBTextDisplayTest, SelectedRangesTakeTheFirstRangeAndIgnoreAnEmptyList)
{
    Select(1, 2);
    mFirst->SetSelectedRanges({});
    EXPECT_EQ(Selection(), (OBGenericRange<int>{1, 2}));
    // One range is kept: 12 to 14 is dropped, and reading back gives a list with 5 to 9 alone.
    mFirst->SetSelectedRanges({{5, 9}, {12, 14}});
    EXPECT_EQ(Selection(), (OBGenericRange<int>{5, 9}));
    EXPECT_EQ(mFirst->GetSelectedRanges(), (std::vector<OBGenericRange<int>>{{5, 9}}));
}

TEST_F(OBTextDisplayTest, DestroyingADisplayPostsItOnce)
{
    // The counter needs the display's address, so it is set up while the display still exists.
    Posts posts("Text Pane Destroyed", static_cast<OBDisplayPane*>(mSecond.get()));
    mSecond.reset();
    EXPECT_EQ(posts.count, 1);
}

TEST_F(OBTextDisplayTest, TheFactoryAnswersItsNumbersAndLeavesOthersToTheNextHandler)
{
    // Nothing is selected yet, so Cut is known but disabled; after Select All below it becomes
    // enabled.
    EXPECT_EQ(Status(kCmdCut), false);
    EXPECT_EQ(Status(kCmdSelectAll), true);
    EXPECT_EQ(Status(1259), false) << "a spelling command leaves its state to the context menu";
    EXPECT_EQ(Status(1260), std::nullopt);
    EXPECT_FALSE(mFirst->ObeyCommand(1260));

    EXPECT_TRUE(mFirst->ObeyCommand(kCmdSelectAll));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, Text().TextLength()}));
    EXPECT_EQ(Status(kCmdCut), true);

    Fill({{kAction, ""}});
    EXPECT_EQ(Status(kCmdSelectAll), false);
}

TEST_F(OBTextDisplayTest, CopyCopiesTheSelectionAndCutDeletesItWidenedByTheSmartWordRule)
{
    Select(5, 10); // "opens"
    EXPECT_TRUE(mFirst->ObeyCommand(kCmdCopy));
    EXPECT_EQ(OBClipboard::GetText(), "opens");
    EXPECT_TRUE(OBClipboard::HasData(OBFourCharCode("PAG5")));

    Select(5, 10);
    EXPECT_TRUE(mFirst->ObeyCommand(kCmdCut));
    // Cutting just "opens" would leave two blanks between "Mary" and "the", so one goes as well,
    // while the clipboard gets the bare word.
    EXPECT_EQ(All(), "Mary the door.");
    EXPECT_EQ(OBClipboard::GetText(), "opens");
}

TEST_F(OBTextDisplayTest, PastePrefersTheStyledForm)
{
    Select(0, 4);
    mFirst->ObeyCommand(kCmdCopy);
    // This replaces the plain text and leaves the styled form from the copy in place, so the
    // pasted word tells which form was used. Pasting "Mary" in front of "Mary" also adds a blank
    // between them.
    OBClipboard::SetText("plain");
    Select(0, 0);
    EXPECT_EQ(Status(kCmdPaste), true);
    mFirst->ObeyCommand(kCmdPaste);
    EXPECT_EQ(All(), "Mary Mary opens the door.");
}

TEST_F(OBTextDisplayTest, PlainTextAloneOnTheClipboardPastes)
{
    // Clearing first removes any styled form, which would otherwise be preferred.
    OBClipboard::Clear();
    OBClipboard::SetText("big ");
    Select(5, 5);
    mFirst->ObeyCommand(kCmdPaste);
    EXPECT_EQ(All(), "Mary big opens the door.");
}

TEST_F(OBTextDisplayTest, EachEditUndoesInOneStep)
{
    const std::string before = All();
    // The comma operator runs its parts from left to right, so each entry selects before it edits.
    const std::vector<std::pair<const char*, std::function<void()>>> edits{
        {"cut", [&] { Select(5, 10), mFirst->ObeyCommand(kCmdCut); }},
        {"clear", [&] { Select(5, 10), mFirst->ObeyCommand(kCmdClear); }},
        {"paste", [&] { OBClipboard::Clear(), OBClipboard::SetText("big"), Select(5, 10), mFirst->ObeyCommand(kCmdPaste); }},
        {"replace", [&] { Select(0, 4), mFirst->ReplaceSelection("Anne"); }},
    };
    for (const auto& [name, edit] : edits) {
        edit();
        // Without this check an edit that did nothing would pass the undo comparison below.
        EXPECT_NE(All(), before) << name;
        mUndo.Undo();
        EXPECT_EQ(All(), before) << name;
    }
}

TEST_F(OBTextDisplayTest, AMoveDropAfterTheDraggedTextLandsWhereThatTextWas)
{
    Fill({{kAction, "abcd efgh"}});
    Select(0, 2); // part of a word: nothing widens
    // The drop offset counts in the text before the move. Taking out two characters shifts it from
    // 5 to 3, so "ab" lands before "efgh" and ends up selected as 3 to 5.
    mFirst->InsertDropped(5, true, false, nullptr, "ab");
    EXPECT_EQ(All(), "cd abefgh");
    EXPECT_EQ(Selection(), (OBGenericRange<int>{3, 5}));

    Fill({{kAction, "ab cdefgh"}});
    Select(0, 2); // "ab" takes its blank along
    // Here three characters go, "ab" and its blank, so offset 5 becomes 2, between "cd" and
    // "efgh".
    mFirst->InsertDropped(5, true, false, nullptr, "ab");
    EXPECT_EQ(All(), "cdabefgh");
}

TEST_F(OBTextDisplayTest, ALockedTextIsChangedByNoEdit)
{
    // With text on the clipboard and a selection made each time, the lock is the one reason left
    // for the commands to be disabled.
    OBClipboard::SetText("pasted");
    Lock();
    const std::string before = All();
    for (const std::int32_t command : {kCmdCut, kCmdPaste, kCmdClear}) {
        Select(5, 10);
        EXPECT_EQ(Status(command), false) << command;
        mFirst->ObeyCommand(command);
    }
    // The calls below go to the display directly and not through a command's status, so each edit
    // has to respect the lock itself.
    Select(5, 10);
    mFirst->ReplaceSelection("closes");
    EXPECT_FALSE(mFirst->DeleteSelectionSmart());
    mFirst->InsertDropped(2, false, true, nullptr, "dropped");
    EXPECT_EQ(All(), before);
}

} // namespace
