// The script-note window over a script's window: what it shows, how it closes, and Save from it.
#include "Macintosh/script-window/OMScriptNoteWindow.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Macintosh/script-window/OMScriptNoteTxeTextPP.h"
#include "Macintosh/script-window/OMScriptNoteWindowFactory.h"
#include "platform/toolbox/MacWindows.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/documents/ScriptDocumentFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test starts with a script of "ab" and a note between the two letters, holding "Fix this.".
// Notes are opened through the script's note manager, which makes the window by way of the
// installed factory; what the script has stored is read back from the marker, apart from the
// window.
class OMScriptNoteWindowTest : public ScriptDocumentFixture {
protected:
    void SetUp() override
    {
        ScriptDocumentFixture::SetUp();
        OMScriptNoteWindow::RegisterClasses();
        // The program's factory may be installed already, by an application made earlier in the process.
        if (OBScriptNoteWindowFactory::Instance() == nullptr)
            mFactory = std::make_unique<OMScriptNoteWindowFactory>();
        OBScriptNote note(1, '!');
        note.Text()->InsertString("Fix this.", gSelectionRangeSpec);
        Text().InsertString("ab", OBRangeSpec(0));
        Text().InsertEmbeddedRef(note, 1);
        // The insertions above count as edits. Clearing the flag lets a test tell that a later
        // change to the note is what marks the script as modified.
        mDocument->SetModified(false);
    }
    void TearDown() override
    {
        // The fixture lets go of the document before the factory that made its note windows is
        // destroyed. The reset does nothing when an earlier factory was in use.
        ScriptDocumentFixture::TearDown();
        mFactory.reset();
    }

    OBSPText& Text() const { return *Script().GetSPText(); }
    OBScriptNoteMgr& Notes() const { return Text().Data().Data().mScriptNoteMgr; }
    OMScriptNoteWindow& OpenNote() { return OpenNoteAt(1); }
    // The offset has to be that of a note's marker.
    OMScriptNoteWindow& OpenNoteAt(std::int32_t offset)
    {
        Notes().OpenNoteWindow(Text(), offset);
        auto* window = dynamic_cast<OMScriptNoteWindow*>(Notes().GetNoteWindow());
        EXPECT_NE(window, nullptr);
        return *window;
    }
    // Builds the note from the item that the script holds at offset 1, so it shows what was stored
    // and not what an open window displays.
    OBScriptNote StoredNote() const { return OBScriptNote(Text().EmbeddedRefAt(1).Item()); }

    std::unique_ptr<OMScriptNoteWindowFactory> mFactory;
    TemporaryFolder mFolder;
};

TEST_F(OMScriptNoteWindowTest, TheNoteOpensInItsWindowAndClosingStoresTextAndFrame)
{
    OMScriptNoteWindow& window = OpenNote();
    EXPECT_TRUE(window.IsVisible());
    EXPECT_EQ(window.GetTitle(), "Script Note");
    ASSERT_NE(window.GetTextPane(), nullptr);
    EXPECT_EQ(window.GetTextPane()->Text(), &window.GetText());
    // The letter lands before the stored text, so a note opens with its caret at the start.
    Type(window, 'X');
    RunLoop::Instance().RunUntilIdle();
    EXPECT_EQ(Whole(window.GetText()), "XFix this.");
    EXPECT_TRUE(mDocument->IsModified()) << "edits of the note are edits of the script";

    // Read while the window is open, to compare with the frame that closing stores.
    const OBGenericRect<int> frame = window.GetContentBounds();
    window.ObeyCommand(cmd_Close, nullptr);
    EXPECT_FALSE(window.IsVisible());
    // Closing hides the window at once, but the note manager is asked about it only after idle has
    // run, when it must have let the window go.
    RunLoop::Instance().RunUntilIdle();
    EXPECT_FALSE(Notes().HasNoteWindow());
    EXPECT_EQ(Whole(*StoredNote().Text()), "XFix this.");
    EXPECT_EQ(StoredNote().Rect(), frame);
}

TEST_F(OMScriptNoteWindowTest, AFloatingWindowThatIsNoPaletteLeavesAStoredFrameWhereItWas)
{
    OBScriptNote note(2, '!');
    const OBGenericRect<int> stored(200, 150, 500, 400);
    note.SetRect(stored);
    // Goes in at 0, ahead of the marker from SetUp, so offset 0 is the note with the stored frame.
    Text().InsertEmbeddedRef(note, 0);
    WindowRef floating = nullptr;
    // The floating window spans 100 to 600 both ways and so covers the stored frame completely. If
    // it were treated as a palette to keep clear of, the note would have to move.
    CreateNewWindow(kWindowFloatingAttribute, Rect{100, 100, 600, 600}, &floating);
    ShowWindow(floating);
    Notes().OpenNoteWindow(Text(), 0);
    auto* window = dynamic_cast<OMScriptNoteWindow*>(Notes().GetNoteWindow());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetContentBounds(), stored);
    // The test created this window itself, so it has to dispose of it.
    DisposeWindow(floating);
}

TEST_F(OMScriptNoteWindowTest, SaveInTheNoteWindowSavesItsScriptWithTheNotesEdits)
{
    OMScriptNoteWindow& window = OpenNote();
    Type(window, 'Z');
    EXPECT_TRUE(Enabled(window, kCmdSave));
    // The script has no file yet, so Save asks for a name. The answer has to be queued before the
    // command is sent.
    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path() + "/Noted.obx"};
    mResponder.Then(OBQuestion::Kind::SaveAs, chosen);
    window.ObeyCommand(kCmdSave, nullptr);
    EXPECT_EQ(mDocument->GetName(), "Noted.obx");
    EXPECT_TRUE(Notes().HasNoteWindow()) << "saving leaves the note open";
    EXPECT_FALSE(mDocument->IsModified());
    // The document is closed so that the check below reads the note from the file and not from
    // memory. The note was still open when it was saved, so its Z can only be there if saving took
    // in the open window's text.
    mDocument->AttemptClose();
    RunLoop::Instance().RunUntilIdle();

    OMSPDocument* reopened = OMSPDocument::Make(&mApp, OBFileSpec(mFolder.Path() + "/Noted.obx"));
    ASSERT_NE(reopened, nullptr);
    OBSPText& text = *reopened->GetSPDocument()->GetSPText();
    EXPECT_EQ(Whole(*OBScriptNote(text.EmbeddedRefAt(1).Item()).Text()), "ZFix this.");
}

// The marker of a note copied in the script and pasted into another note's window becomes a note inside that note:
// the window shows its marker, and the script keeps it through closing, saving and opening again.
TEST_F(OMScriptNoteWindowTest, ANoteMarkerPastedIntoANoteWindowBecomesANoteInsideTheNote)
{
    // The marker fills offsets 1 and 2, with the b at 3. The range 1 to 3 therefore copies the
    // marker alone, and 4 is the end of the script, where the second note goes.
    Text().CopyToClipboard(OBRangeSpec(1, 3));
    Text().SetSelection(OBRangeSpec(4), 0);
    Notes().InsertNote(Text(), OBScriptNoteMgr::NoteWindow::Open);
    RunLoop::Instance().RunUntilIdle();
    auto* window = dynamic_cast<OMScriptNoteWindow*>(Notes().GetNoteWindow());
    ASSERT_NE(window, nullptr);
    // Paste goes to whatever has the keyboard. Were that still the script's pane, the marker would
    // land in the script.
    ASSERT_EQ(LCommander::GetTarget(), static_cast<LCommander*>(window->GetTextPane()));
    LCommander::GetTarget()->ProcessCommand(kCmdPaste);
    RunLoop::Instance().RunUntilIdle();
    ASSERT_EQ(window->GetText().EmbeddedRefAt(0).Type(), OBScriptNote::kType);
    window->ObeyCommand(cmd_Close, nullptr);
    RunLoop::Instance().RunUntilIdle();

    // Goes from the script to the outer note at 4 and from there to the note at 0 of its text. It
    // takes the script as a parameter so that the same path can be followed in the reopened
    // document.
    const auto inner = [](OBSPText& script) {
        return OBScriptNote(OBScriptNote(script.EmbeddedRefAt(4).Item()).Text()->EmbeddedRefAt(0).Item());
    };
    EXPECT_EQ(inner(Text()).GetMarker(), '!');
    EXPECT_EQ(Whole(*inner(Text()).Text()), "Fix this.");
    OMScriptNoteWindow& reopened = OpenNoteAt(4);
    RunLoop::Instance().RunUntilIdle();
    // Marker and letters cannot be told apart here, so the test just counts dark pixels, those
    // with a gray below 0x60. The outer note holds nothing but the pasted marker.
    const QImage shown = GetWindowPortImage(reopened.GetMacWindow());
    int ink = 0;
    for (int v = 0; v < shown.height(); ++v)
        for (int h = 0; h < shown.width(); ++h)
            ink += qGray(shown.pixel(h, v)) < 0x60;
    EXPECT_GT(ink, 10) << "the window shows the inner note's marker";

    OBAnswer chosen;
    chosen.mChoice = OBAnswer::kOK;
    chosen.mPaths = {mFolder.Path() + "/Nested.obx"};
    mResponder.Then(OBQuestion::Kind::SaveAs, chosen);
    reopened.ObeyCommand(kCmdSave, nullptr);
    mDocument->AttemptClose();
    RunLoop::Instance().RunUntilIdle();
    // Read from the file after closing, so the inner note must have been written along with the
    // outer one.
    OMSPDocument* read = OMSPDocument::Make(&mApp, OBFileSpec(mFolder.Path() + "/Nested.obx"));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(Whole(*inner(*read->GetSPDocument()->GetSPText()).Text()), "Fix this.");
}

} // namespace
