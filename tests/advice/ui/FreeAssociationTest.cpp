/*
 * Follows a note window that loads its text from one file when opened and writes it back on Close.
 * The tests open it through OpenNote, change the field, sometimes alter the file behind the
 * window's back, and then compare the file with what was typed. Close may ask questions, so the
 * answers are queued in a ScriptedResponder beforehand. A cancelled question leaves the window
 * open, and the same window can then be closed again.
 */
#include "advice/ui/FreeAssociation.h"

#include "platform/rbframework/EditField.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/advice/ui/AdviceWindowFixture.h"
#include "tests/support/ScriptedResponder.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QScrollBar>
#include <QTest>

#include <filesystem>

using advice::FreeAssociation;

namespace {

class FreeAssociationTest : public AdviceWindowTest {
protected:
    // The new window replaces the one held in note and destroys it, so a reference from an earlier
    // call must not be used after the next.
    FreeAssociation& OpenNote()
    {
        note = std::make_unique<FreeAssociation>();
        note->Show();
        return *note;
    }
    std::string NotePath() const { return folder.Path() + "config/ombrel/ORV"; }

    TemporaryFolder folder;
    // Declared after folder and so destroyed before it: the window goes while its files still
    // exist.
    std::unique_ptr<FreeAssociation> note;
};

} // namespace

TEST_F(FreeAssociationTest, TheNoteLastsFromOneUseToTheNextExactlyAsTyped)
{
    FreeAssociation& first = OpenNote();
    EXPECT_EQ(first.Title(), "Free Association");
    EXPECT_EQ(first.EditField1().Text(), "");
    // "é" is one byte in the field and two in the file.
    first.EditField1().SetText("first line\rsecond line caf\x8E");
    const std::string typed = first.EditField1().Text();
    first.Close();
    // A carriage return in the field is a line feed in the file. Opening the note again has to
    // undo both conversions for the text to compare equal.
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), "first line\nsecond line café");

    FreeAssociation& again = OpenNote();
    EXPECT_EQ(again.EditField1().Text(), typed);
    // An emptied field must replace the earlier text; if Close skipped it, the old lines would
    // still be in the file.
    again.EditField1().SetText("");
    again.Close();
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), "");
}

TEST_F(FreeAssociationTest, TheFieldFollowsTheWindowsEdges)
{
    FreeAssociation& window = OpenNote();
    EXPECT_EQ(window.Width(), 632);
    EXPECT_EQ(window.Height(), 361);
    EditField& field = window.EditField1();
    EXPECT_EQ(std::vector<int>({field.Left(), field.Top(), field.Width(), field.Height()}), std::vector<int>({4, 4, 624, 341}));
    window.SetWidth(800);
    window.SetHeight(500);
    // The margins stay and the size takes up the growth: 168 more in width turns 624 into 792, and
    // 139 more in height turns 341 into 480.
    EXPECT_EQ(std::vector<int>({field.Left(), field.Top(), field.Width(), field.Height()}), std::vector<int>({4, 4, 792, 480}));
}

TEST_F(FreeAssociationTest, TabLeavesTheNoteAndALongNoteScrollsOnlyUpAndDown)
{
    FreeAssociation& window = OpenNote();
    EditField& field = window.EditField1();
    field.Widget()->setFocus();
    QTest::keyClicks(field.Widget(), "a");
    QTest::keyClick(field.Widget(), Qt::Key_Tab);
    // The Tab key moved on without leaving a tab character in the text.
    EXPECT_EQ(field.Text(), "a");

    // Each line is one unbroken run of 200 characters, far wider than the field, so a horizontal
    // bar would show if the field could scroll sideways.
    std::string lines;
    for (int line = 0; line < 60; ++line)
        lines += std::string(200, 'w') + "\r";
    field.SetText(lines);
    // The scroll bars change only once the pending layout events have been handled.
    QApplication::processEvents();
    auto* area = qobject_cast<QAbstractScrollArea*>(field.Widget());
    ASSERT_NE(area, nullptr);
    EXPECT_TRUE(area->verticalScrollBar()->isVisible());
    EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
}

// A folder where the note was stands for a note that cannot be replaced even by a privileged user.
TEST_F(FreeAssociationTest, AFailedSaveKeepsWhatWasThereAndSaysWhy)
{
    folder.Write("config/ombrel/ORV", "old note");
    FreeAssociation& window = OpenNote();
    EXPECT_EQ(window.EditField1().Text(), "old note");
    window.EditField1().SetText("new note");
    // The window has already read the old note. Now a folder with a file in it takes the note's
    // path, so Close first finds something other than what it read, and after the answer to
    // overwrite it the write itself fails.
    std::filesystem::remove(NotePath());
    folder.Write("config/ombrel/ORV/kept", "kept");
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOther).Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    window.Close();
    ASSERT_EQ(responder.Asked().size(), 2u) << "overwrite what stands there, then the failure";
    // rfind from position 0 tests for a prefix, leaving the reason that follows free to vary.
    EXPECT_EQ(responder.LastAsked().mMessage.rfind("The note could not be saved: ORV", 0), 0u)
        << responder.LastAsked().mMessage;
    EXPECT_EQ(TemporaryFolder::Read(NotePath() + "/kept"), "kept");
}

TEST_F(FreeAssociationTest, ANoteThatCannotBeReadIsNamedOnceAndKept)
{
    // One byte over the limit, so the note is refused and the field starts empty.
    const std::string large(FreeAssociation::kLargestNote + 1, 'x');
    folder.Write("config/ombrel/ORV", large);
    ScriptedResponder responder;
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    FreeAssociation& window = OpenNote();
    EXPECT_EQ(window.EditField1().Text(), "");
    window.EditField1().SetText("typed");
    window.Close();
    // Closing with typed text neither asks again nor writes: the only alert came on opening, and
    // the large note is intact.
    EXPECT_EQ(responder.Asked().size(), 1u);
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), large);
}

TEST_F(FreeAssociationTest, ClosingOverANoteSomeoneElseWroteAsksFirst)
{
    folder.Write("config/ombrel/ORV", "old note");
    ScriptedResponder responder;
    // Each note of theirs longer than the last, so that no two versions look alike.
    const auto openAndType = [&](const std::string& theirs) {
        FreeAssociation& window = OpenNote();
        window.EditField1().SetText("mine");
        folder.Write("config/ombrel/ORV", theirs);
        return &window;
    };

    FreeAssociation* window = openAndType("theirs, longer");
    // The alert has three ways out: kCancel keeps the window open, kOK goes on to ask for another
    // name, and kOther overwrites the file.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    window->Close();
    EXPECT_FALSE(window->IsClosed()) << "cancelled: the window stays with the text";
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), "theirs, longer");
    EXPECT_NE(responder.LastAsked().mMessage.find("changed by someone else"), std::string::npos);
    // Cancelling the second question also counts as not saved, so the text is still in the window
    // for the next attempt.
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK).Then(OBQuestion::Kind::SaveAs, OBAnswer::kCancel);
    window->Close();
    EXPECT_FALSE(window->IsClosed()) << "no other name chosen: still open";

    OBAnswer elsewhere;
    elsewhere.mChoice = OBAnswer::kOK;
    elsewhere.mPaths = {folder.Path() + "Mine.txt"};
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK).Then(OBQuestion::Kind::SaveAs, elsewhere);
    window->Close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(TemporaryFolder::Read(folder.Path() + "Mine.txt"), "mine");
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), "theirs, longer") << "theirs stays";

    window = openAndType("theirs, longer still");
    responder.Then(OBQuestion::Kind::Alert, OBAnswer::kOther);
    window->Close();
    EXPECT_TRUE(window->IsClosed());
    EXPECT_EQ(TemporaryFolder::Read(NotePath()), "mine") << "overwritten";
}
