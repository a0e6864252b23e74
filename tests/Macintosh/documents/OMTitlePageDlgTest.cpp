// The title page window of a script: one window a script, typing into the script's title page with its own undo,
// its commands, and giving the text back when it closes.
#include "Macintosh/documents/OMTitlePageDlg.h"
#include "Macintosh/sheets-dialogs/OMTitlePageHeaderSheet.h"

#include "Common/rich-text/OBRTText.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

class OMTitlePageDlgTest : public ScriptDocumentFixture {
protected:
    OBRTText& TitleText() const { return Script().GetTitlePage(); }
    // Every title page window there is.
    static std::vector<OMTitlePageDlg*> TitlePages()
    {
        std::vector<OMTitlePageDlg*> found;
        // Walks the whole window list and keeps windows whose object is a title page. A window
        // with no object, or another kind, yields null from the cast and is skipped.
        for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
            if (auto* titlePage = dynamic_cast<OMTitlePageDlg*>(LWindow::FetchWindowObject(window)))
                found.push_back(titlePage);
        return found;
    }
    OMTitlePageDlg& OpenTitlePage()
    {
        // The command goes to the document, and the run loop then drains before the windows are
        // counted. A wrong count is reported without stopping, and at() throws on an empty list
        // instead of reading past its end.
        mDocument->ObeyCommand(kCmdTitlePage, nullptr);
        RunLoop::Instance().RunUntilIdle();
        const std::vector<OMTitlePageDlg*> open = TitlePages();
        EXPECT_EQ(open.size(), 1u);
        return *open.at(0);
    }
};

TEST_F(OMTitlePageDlgTest, TheCommandAgainBringsTheOneWindowForward)
{
    OMTitlePageDlg& window = OpenTitlePage();
    EXPECT_EQ(window.GetTitle(), "Title Page - " + mDocument->GetName());
    EXPECT_TRUE(window.IsVisible());
    // Hiding keeps the window in existence, so the second command must show this same object,
    // which the pointer comparison proves.
    window.Hide();
    mDocument->ObeyCommand(kCmdTitlePage, nullptr);
    EXPECT_EQ(TitlePages(), std::vector<OMTitlePageDlg*>{&window});
    EXPECT_TRUE(window.IsVisible());
}

TEST_F(OMTitlePageDlgTest, TypingMarksTheScriptModifiedAndItsUndoTakesBackOnlyTitlePageEdits)
{
    // Gives the script an edit older than the window, which the title page's undo must leave
    // alone.
    Script().GetSPText()->InsertString("INT. HOUSE", gSelectionRangeSpec);
    OMTitlePageDlg& window = OpenTitlePage();
    // Cleared after the insertion and the opening, so the flag checked below can only come from
    // the typing.
    mDocument->SetModified(false);
    const std::string before = Whole(TitleText());
    // An empty selection at offset 0 puts the typed letter in front, hence "Q" + before.
    TitleText().SetSelection(OBRangeSpec(0), 0);
    Type(window, 'Q');
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Whole(TitleText()), "Q" + before);
    EXPECT_TRUE(mDocument->IsModified());

    // Stops here if undo is disabled, since sending the command would then prove nothing.
    ASSERT_TRUE(Enabled(*window.GetTextPane(), kCmdUndo));
    window.GetTextPane()->ObeyCommand(kCmdUndo, nullptr);
    EXPECT_EQ(Whole(TitleText()), before);
    EXPECT_EQ(Whole(*Script().GetSPText()), "INT. HOUSE") << "the script's own edits stay";
}

TEST_F(OMTitlePageDlgTest, ThePaneRefusesScriptCommandsAndPrintFollowsTheLock)
{
    OMTitlePageDlg& window = OpenTitlePage();
    OMTxeTextPP& pane = *window.GetTextPane();
    for (const CommandT command : {kCmdApplyElement, kCmdFind, kCmdToggleScriptNotesHidden, kCmdOpen, kCmdGoTo})
        EXPECT_FALSE(Enabled(pane, command)) << command;
    EXPECT_TRUE(Enabled(pane, kCmdPrint));
    EXPECT_TRUE(Enabled(pane, cmd_Close));
    // Locking the script must turn printing off while closing stays possible, so both are asked
    // before and after.
    Script().SetLocked(true);
    EXPECT_FALSE(Enabled(pane, kCmdPrint));
    EXPECT_TRUE(Enabled(pane, cmd_Close));
}

TEST_F(OMTitlePageDlgTest, HeaderAndFooterOpensTheTitlePagesOwnSheetOnItsWindow)
{
    OMTitlePageDlg& window = OpenTitlePage();
    ASSERT_TRUE(Enabled(*window.GetTextPane(), kCmdHeaderFooter));
    window.GetTextPane()->ObeyCommand(kCmdHeaderFooter, nullptr);
    EXPECT_NE(dynamic_cast<OMTitlePageHeaderSheet*>(window.GetHeaderSheet()), nullptr)
        << "the title page's sheet, not the script's";
}

TEST_F(OMTitlePageDlgTest, ClosingClosesOnlyTheWindowAndGivesTheTextBack)
{
    // Ignores every change, so after closing it cannot mark the document modified itself.
    struct SilentListener : OBTextListener {
        void TextChangedEvent(const OBTextEvent&) override {}
    } listener;
    // Installed before the window opens, since the window takes over both listener and undo
    // manager and must hand back the ones it found.
    TitleText().SetListener(&listener);
    OBUndoMgr* undo = TitleText().GetUndoMgr();
    OMTitlePageDlg& window = OpenTitlePage();
    // The casts turn the window into the matching base pointer, so the window itself must be
    // serving in both roles.
    EXPECT_EQ(TitleText().GetUndoMgr(), static_cast<OBUndoMgr*>(&window));
    EXPECT_EQ(TitleText().GetListener(), static_cast<OBTextListener*>(&window));
    window.ObeyCommand(cmd_Close, nullptr);
    // Lets the closing finish before the windows are counted; the window reference is not used
    // beyond this point.
    RunLoop::Instance().RunUntilIdle();
    EXPECT_TRUE(TitlePages().empty());
    EXPECT_EQ(OBDocument::GetDocumentList().size(), 1u) << "the script stays open";
    EXPECT_EQ(TitleText().GetUndoMgr(), undo);
    // A fresh edit with the flag cleared shows whether the closed window still listens. The time
    // handlers run before the check, so a delayed reaction would be caught too.
    mDocument->SetModified(false);
    TitleText().InsertString("After", OBRangeSpec(0));
    OBTimeHandler::Dispatch();
    EXPECT_EQ(Whole(TitleText()).substr(0, 5), "After");
    EXPECT_FALSE(mDocument->IsModified()) << "the closed window hears nothing";
    EXPECT_EQ(TitleText().GetListener(), &listener) << "the text's own listener is back";
    // The listener is a local of this test, so the text must let go of it before it goes out of
    // scope.
    TitleText().SetListener(nullptr);

    OpenTitlePage();
    EXPECT_EQ(TitlePages().size(), 1u) << "opens again after closing";
}

} // namespace
