/*
 * Sends mouse events to a text pane's listener and checks the selection they leave, then does the
 * same for opening an embedded dual dialogue and for two commands that change the script. The
 * changes are checked for being a single undo step, and the dual dialogue ones also for posting
 * kDocModified once. Tests of a locked script set a non-null document value and expect the command
 * to be disabled and to change nothing. That value points to a local variable, so it has to be
 * cleared before the test returns.
 */
#include "tests/Common/TextPaneFixture.h"
#include "tests/support/EnabledStatus.h"
#include "tests/support/PostCount.h"

#include "Common/script-text/typing/OBChangeCurrentElementCommand.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/dual-dialogue/OBToggleDualDialogueCommand.h"
#include "TxeText/Common/editing/OBTxeMouseListener.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "TxeText/Common/embedded/OBEmbeddedRefMsgHandler.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "TxeText/Common/embedded/OBMouseAction.h"

#include <stdexcept>

namespace {

// Counts the kDocModified posts made during its lifetime. The tests create it after filling the
// script, so that the setup is not counted.
class DocModifiedPosts : public PostCount {
public:
    DocModifiedPosts() : PostCount(kDocModified, nullptr) {}
};

class OBTextPaneMouseTest : public TextPaneFixture {
protected:
    void SetUp() override
    {
        TextPaneFixture::SetUp();
        mPane->SetMouseListener(std::make_shared<OBTxeMouseListener>(Text()));
    }
    // A point just inside the text to the right of the offset: one unit from the caret's left edge
    // and two below its top. That is near enough to the edge for a click there to put the caret at
    // the offset itself.
    OBGenericPoint<int> PointAt(std::int32_t offset)
    {
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        return {caret.Left() + 1, caret.Top() + 2};
    }
    // The click count is handed over directly and the time is left at its default, so double and
    // triple clicks need no real timing.
    static OBMouseEvent Mouse(OBGenericPoint<int> point, std::int32_t clicks = 1, Modifiers modifiers = Modifiers())
    {
        return OBMouseEvent(modifiers.command, modifiers.shift, modifiers.option, OBClock::Time{}, clicks, point);
    }
    // Presses and releases at one point with no drag in between.
    void Click(std::int32_t offset, std::int32_t clicks = 1, Modifiers modifiers = Modifiers())
    {
        const OBMouseEvent event = Mouse(PointAt(offset), clicks, modifiers);
        mPane->GetMouseListener().MouseDown(event);
        mPane->GetMouseListener().MouseUp(event);
    }
    bool IsEnabled(OBCommandImp& command)
    {
        // Starts as true, so a false answer can only come from the command having disabled its
        // target.
        bool enabled = true;
        OBCommandUIObject target(std::make_unique<EnabledStatus>(enabled));
        command.UpdateStatus(target);
        return enabled;
    }
};


// In the first paragraph "waits" lies at 13-18. Offset 14 is inside the word, so a double click
// there has to widen to both sides.
TEST_F(OBTextPaneMouseTest, ClicksPassShiftAndTheirCountToTheEngine)
{
    Fill({{kAction, "He runs. She waits here."}, {kAction, "Rain falls."}});
    Click(3);
    Click(13, 1, kShift);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{3, 13})) << "Shift extends";
    Click(14, 2);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{13, 18})) << "a double click takes the word";
    Click(14, 3);
    EXPECT_EQ(Selection().mStart, 0) << "a triple click takes more than the word";
    EXPECT_GT(Selection().mEnd, 18);
}

// The second sentence runs from 9 to 24, its full stop included. A command click at 14 leaves a
// caret and so takes the whole sentence, while the drag from 3 to 6 leaves a range, which is kept
// as it is.
TEST_F(OBTextPaneMouseTest, ACommandClickCaretSelectsItsSentenceAndACommandDragKeepsItsRange)
{
    Fill({{kAction, "He runs. She waits here."}});
    Click(14, 1, kCommand);
    EXPECT_EQ(Selection(), (OBGenericRange<int>{9, 24}));
    mPane->GetMouseListener().MouseDown(Mouse(PointAt(3), 1, kCommand));
    mPane->GetMouseListener().MouseDragged(Mouse(PointAt(6), 1, kCommand));
    mPane->GetMouseListener().MouseUp(Mouse(PointAt(6), 1, kCommand));
    EXPECT_EQ(Selection(), (OBGenericRange<int>{3, 6}));
}

// With no listener set, GetMouseListener still has to return one that can be called. It answers
// false to the press, and the drag and release must simply pass.
TEST_F(OBTextPaneMouseTest, APaneWithoutAListenerAcceptsTheMouse)
{
    TestTextPane pane(Text());
    EXPECT_FALSE(pane.GetMouseListener().MouseDown(Mouse(PointAt(0))));
    pane.MouseDragged(Mouse(PointAt(0)));
    pane.GetMouseListener().MouseUp(Mouse(PointAt(0)));
}

TEST_F(OBTextPaneMouseTest, OpeningADualDialogueArmsItsExpansionAsOneUndoStep)
{
    Fill({{kCharacter, "JOHN"}, {kDialogue, "Hi."}, {kCharacter, "MARY"}, {kDialogue, "Bye."}, {kAction, "Rain."}});
    ASSERT_TRUE(OBEmbeddedDualDialogue::MakeFromCharacter(Text(), 0));
    // Forgets the steps that built the dual dialogue, so that the single undo below can only take
    // back its expansion.
    mUndo.Clear();
    Caret(3);
    DocModifiedPosts posts;
    txeEmbedObject item{};
    // The click itself only leaves a pending action behind; the test takes that action and
    // performs it, and this is what puts the four paragraphs back into the text.
    Text().EmbeddedMsgHandler()->Click(OBEmbeddedDualDialogue::kType, 0, Text(), item, true);
    const std::unique_ptr<OBMouseAction> action = Text().TakePendingMouseAction();
    ASSERT_NE(action, nullptr);
    action->Perform(Mouse(PointAt(0)));
    EXPECT_EQ(All(), "JOHN\rHi.\rMARY\rBye.\rRain.");
    EXPECT_EQ(Selection(), (OBGenericRange<int>{0, 0}));
    EXPECT_EQ(posts.count, 1);
    mUndo.Undo();
    EXPECT_EQ(Text().EmbeddedRefAt(0).Type(), OBEmbeddedDualDialogue::kType) << "one undo step";
}

TEST_F(OBTextPaneMouseTest, TheToggleMakesDualDialogueInOneStepAndALockedScriptRefusesIt)
{
    Fill({{kCharacter, "JOHN"}, {kDialogue, "Hi."}, {kCharacter, "MARY"}, {kDialogue, "Bye."}});
    DocModifiedPosts posts;
    OBToggleDualDialogueCommand toggle(Text());
    EXPECT_TRUE(IsEnabled(toggle));
    EXPECT_TRUE(toggle.Execute());
    EXPECT_EQ(Text().EmbeddedRefAt(0).Type(), OBEmbeddedDualDialogue::kType);
    EXPECT_EQ(posts.count, 1);
    mUndo.Undo();
    EXPECT_EQ(All(), "JOHN\rHi.\rMARY\rBye.");
    int locked = 0;
    Text().SetDocumentValue(&locked);
    EXPECT_FALSE(IsEnabled(toggle));
    // Execute answers true even when the locked script refuses the change, so its result says
    // nothing about success. The text has to be compared, and the count of 1 shows that neither
    // the undo nor the refused toggle posted.
    EXPECT_TRUE(toggle.Execute());
    EXPECT_EQ(All(), "JOHN\rHi.\rMARY\rBye.");
    EXPECT_EQ(posts.count, 1);
    Text().SetDocumentValue(nullptr);
}

TEST_F(OBTextPaneMouseTest, TheFirstElementItemAppliesToEveryTouchedParagraphInOneStep)
{
    Fill({{kAction, "Rain."}, {kCharacter, "JOHN"}, {kDialogue, "Hi."}});
    // "Rain." lies at 0-5 and "JOHN" at 6-10, so 2-8 covers only part of both. Both paragraphs
    // change as a whole, and "Hi.", which starts at 11, keeps its element.
    Text().SetSelection(OBRangeSpec(2, 8), 0);
    OBChangeCurrentElementCommand first(*mScript, 0);
    EXPECT_TRUE(IsEnabled(first));
    EXPECT_TRUE(first.Execute());
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kHeading, "Rain."}, {kHeading, "JOHN"}, {kDialogue, "Hi."}}));
    mUndo.Undo();
    EXPECT_EQ(Paragraphs(), (std::vector<ScriptParagraph>{{kAction, "Rain."}, {kCharacter, "JOHN"}, {kDialogue, "Hi."}}));
    // Index 0 is the scene heading, and 6 is past the last element that can be chosen. The check
    // covers construction and Execute together, so either may throw.
    EXPECT_THROW(OBChangeCurrentElementCommand(*mScript, 6).Execute(), std::out_of_range);
    int locked = 0;
    Text().SetDocumentValue(&locked);
    EXPECT_FALSE(IsEnabled(first));
    EXPECT_TRUE(first.Execute());
    EXPECT_EQ(Paragraphs()[0].mType, kAction);
    Text().SetDocumentValue(nullptr);
}

} // namespace
