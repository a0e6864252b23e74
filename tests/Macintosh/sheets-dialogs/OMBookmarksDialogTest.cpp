// The bookmarks dialog as a user drives it from the script's command: nothing reaches the script before OK, deleted
// rows come back on Cancel, names may repeat, a double click goes to the bookmark, and what OK wrote is saved.
#include "Macintosh/sheets-dialogs/OMBookmarksDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

using Step = ScriptedResponder::DialogStep;
using Dialog = OMBookmarksDialog;

// Three paragraphs, the first and the last bookmarked "Opening" and "Closing".
class OMBookmarksDialogTest : public ScriptDocumentFixture {
protected:
    // Clears the modified flag last, because the paragraphs and marks set up here are changes too;
    // after that, a set flag comes from the dialog.
    void SetUp() override
    {
        ScriptDocumentFixture::SetUp();
        SetScriptParagraphs(Script().GetScript(), {{OBElement::kAction, "Rain falls."},
                                                   {OBElement::kCharacter, "MARY"},
                                                   {OBElement::kDialogue, "Hello."}});
        Mark("Opening", 0);
        // The offset is searched for in the text, so it holds however the paragraphs are
        // separated.
        Mark("Closing", Text().GetText(gDocumentRangeSpec, false, false).find("Hello"));
        Script().SetModified(false);
    }

    OBSPText& Text() const { return *Script().GetSPText(); }
    void Mark(const std::string& name, std::size_t offset) const
    {
        // Goes straight to the mark manager and not through the dialog. An empty name takes the
        // paragraph's mark away, which the last test relies on.
        Text().Data().Data().mSceneNumberMgr.SetParagraphMark(OBParagraphMarkKind::Bookmark, name,
                                                              OBTextPosition(static_cast<int>(offset)));
    }
    // Gives one entry per paragraph in text order, empty where there is no bookmark, so a
    // comparison also shows that a name sits on the right paragraph. The text is a parameter so
    // that a reopened document can be read in the same way.
    std::vector<std::string> Bookmarks(OBSPText& text) const
    {
        std::vector<std::string> names;
        for (const std::string& paragraph : {std::string("Rain"), std::string("MARY"), std::string("Hello")}) {
            const auto offset = text.GetText(gDocumentRangeSpec, false, false).find(paragraph);
            names.push_back(text.Data().Data().mSceneNumberMgr.GetParagraphMark(
                OBParagraphMarkKind::Bookmark, OBTextPosition(static_cast<int>(offset))));
        }
        return names;
    }
    // The dialog's steps have to be queued on mResponder before this call, since the command runs
    // the dialog through them.
    void Ask() { mDocument->ObeyCommand(kCmdBookmarks, nullptr); }
    static OMDataIDTable& Table(const OBModalDialog& dialog)
    {
        // Casts to references throw when the type is wrong, so an unexpected dialog or pane fails
        // the test at once.
        const auto& handler = dynamic_cast<const StDialogHandler&>(dialog);
        return dynamic_cast<OMDataIDTable&>(*handler.GetDialog().FindPaneByID(Dialog::kTableID));
    }
    // Selects inside Look because that is where a step gets hold of the open dialog; the step then
    // sends 0 and not a button's message. Identifier 1 is the second bookmark, "Closing".
    static Step Select(SInt32 id)
    {
        Step step;
        step.Look([id](const OBModalDialog& dialog) { Table(dialog).SelectID(id); }).Send(0);
        return step;
    }
};

TEST_F(OMBookmarksDialogTest, TheFirstBookmarkIsShownAndFollowsTheSelection)
{
    // Nothing has been selected by the test yet, so the name shown comes from the selection the
    // dialog opens with.
    mResponder.ThenDialog({Step().Look([](const OBModalDialog& dialog) {
                               EXPECT_EQ(dialog.GetText(Dialog::kNameFieldID), "Opening");
                               EXPECT_TRUE(dialog.IsEnabled(Dialog::kDeleteID));
                           }).Send(0),
                           Select(1),
                           Step().Look([](const OBModalDialog& dialog) {
                               EXPECT_EQ(dialog.GetText(Dialog::kNameFieldID), "Closing");
                           }).Send(OBModalDialog::kCancel)});
    Ask();
}

TEST_F(OMBookmarksDialogTest, DeletingTwoThenCancellingLeavesBoth)
{
    // Neither step selects a row. The first delete must therefore leave the other row selected, or
    // the second would have nothing to remove and the count below would be 1.
    mResponder.ThenDialog({Step().Send(Dialog::kDeleteID), Step().Send(Dialog::kDeleteID),
                           Step().Look([](const OBModalDialog& dialog) {
                               EXPECT_EQ(Table(dialog).GetRowCount(), 0u);
                               EXPECT_EQ(dialog.GetText(Dialog::kNameFieldID), "");
                               EXPECT_FALSE(dialog.IsEnabled(Dialog::kDeleteID));
                           }).Send(OBModalDialog::kCancel)});
    Ask();
    // The rows had gone from the table, yet both marks are still in the script and it is not
    // modified: deletion waits for OK.
    EXPECT_EQ(Bookmarks(Text()), (std::vector<std::string>{"Opening", "", "Closing"}));
    EXPECT_FALSE(Script().IsModified());
}

TEST_F(OMBookmarksDialogTest, OKRemovesTheDeletedAndMarksTheScriptModifiedOnlyOnAChange)
{
    // OK without an edit comes first, to show that confirming alone does not count as a change.
    mResponder.ThenDialog({Step().Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_FALSE(Script().IsModified());

    // Deletes through the key's message, where the cancelling test uses the button's.
    mResponder.ThenDialog({Select(1), Step().Send(Dialog::msg_DeleteKey), Step().Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Bookmarks(Text()), (std::vector<std::string>{"Opening", "", ""}));
    EXPECT_TRUE(Script().IsModified());
}

TEST_F(OMBookmarksDialogTest, ANameMayRepeatAnotherAndIsKeptThroughSaveAndReopen)
{
    // The two edits arrive differently. "Closing" is followed by the field's own message before
    // the selection moves on, while "Finale" goes straight to OK, which has to take the field's
    // current text. For a moment both rows are called "Closing", so a row cannot be told by its
    // name.
    mResponder.ThenDialog({Step().Text(Dialog::kNameFieldID, "Closing").Send(Dialog::kNameFieldID),
                           Select(1),
                           Step().Text(Dialog::kNameFieldID, "Finale").Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Bookmarks(Text()), (std::vector<std::string>{"Closing", "", "Finale"}));

    const TemporaryFolder folder;
    const OBFileSpec file(folder.Path() + "Marks.obx");
    Script().WriteToFileSpec(file);
    // Reads the file into a second document, so the names compared below come from the disk and
    // not from the script still open.
    OMSPDocument* reopened = OMSPDocument::Make(&mApp, file);
    ASSERT_NE(reopened, nullptr);
    EXPECT_EQ(Bookmarks(*reopened->GetSPDocument()->GetSPText()), (std::vector<std::string>{"Closing", "", "Finale"}));
}

TEST_F(OMBookmarksDialogTest, ADoubleClickGoesToTheRowAsGoToDoes)
{
    const auto hello = static_cast<int>(Text().GetText(gDocumentRangeSpec, false, false).find("Hello"));
    for (const MessageT message : {Dialog::msg_DoubleClick, Dialog::kGoToID}) {
        // Puts the selection back to the start for each message; otherwise the second pass could
        // succeed on the place the first one left.
        Text().SetSelection(OBRangeSpec(0), 0);
        mResponder.ThenDialog({Select(1), Step().Send(message), Step().Send(OBModalDialog::kCancel)});
        Ask();
        // The dialog was closed with Cancel, and the selection still stands at the bookmark: going
        // there is not undone.
        EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, hello) << message;
    }
}

TEST_F(OMBookmarksDialogTest, AScriptWithoutBookmarksShowsAnEmptyTableAndGoToDoesNothing)
{
    Mark("", 0);
    Mark("", Text().GetText(gDocumentRangeSpec, false, false).find("Hello"));
    // Offset 3 is neither the start nor a bookmark's place, so a move by Go To would show.
    Text().SetSelection(OBRangeSpec(3), 0);
    mResponder.ThenDialog({Step().Look([](const OBModalDialog& dialog) {
                               EXPECT_EQ(Table(dialog).GetRowCount(), 0u);
                               EXPECT_FALSE(dialog.IsEnabled(Dialog::kDeleteID));
                           }).Send(Dialog::kGoToID),
                           Step().Send(Dialog::kDeleteID), Step().Send(OBModalDialog::kOK)});
    Ask();
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, 3);
    EXPECT_FALSE(Script().IsModified());
}

} // namespace
