// The note window's neutral part over a script: where it opens, what it edits and stores back, and how a double
// click and Return open it.
#include "tests/Common/ScriptTextFixture.h"

#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Core/Common/base/OBMouseEvent.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/embedded/OBMouseAction.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeEmbeddedObjects.h"

#include <gtest/gtest.h>

namespace {

// A window on no screen, beside at most one palette.
class PlainNoteWindow : public OBScriptNoteWindow {
public:
    // The palette stands for what floats above the window; an empty rectangle means there is none.
    explicit PlainNoteWindow(const OBGenericRect<int>& palette) : mPalette(palette) {}
    OBGenericRect<int> mRect;
    bool mShown = false;

protected:
    void ShowWindow() override { mShown = true; }
    OBGenericRect<int> GetWindowRect() const override { return mRect; }
    void SetWindowRect(const OBGenericRect<int>& rect) override { mRect = rect; }
    bool IsCoveredByPalette(const OBGenericRect<int>& rect) const override { return mPalette.Intersects(rect); }

private:
    OBGenericRect<int> mPalette;
};

// The tests only declare one and never hand it over, yet OpenNoteWindow then yields a
// PlainNoteWindow. Constructing it is what puts it in place, so it has to be declared before the
// first open.
class PlainNoteWindows : public OBScriptNoteWindowFactory {
public:
    std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() override
    {
        return std::make_unique<PlainNoteWindow>(OBGenericRect<int>());
    }
};

std::string Whole(OBTxeText& text)
{
    return text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
}

// InsertBetween leaves the text as "a[]b", with the object on offsets 1 to 3, and the tests rely
// on those numbers. Notes() is the script's own manager, which holds the open window, and
// StoredNote() reads the note back from the text and not from the window.
class OBScriptNoteWindowTest : public ScriptTextFixture {
protected:
    void TearDown() override
    {
        // Closing stores into the script, so it has to happen while the script still exists.
        Notes().CloseNoteWindow();
        ScriptTextFixture::TearDown();
    }

    OBScriptNoteMgr& Notes() { return Text().Data().Data().mScriptNoteMgr; }
    PlainNoteWindow* Window() { return dynamic_cast<PlainNoteWindow*>(Notes().GetNoteWindow()); }
    // "a" and "b" around the object at offset 1; no undo step.
    void InsertBetween(const OBEmbeddedRef& object)
    {
        Text().InsertString("ab", OBRangeSpec(0));
        Text().InsertEmbeddedRef(object, 1);
        // Forgets the insertions, so that a single Undo in a test reverses the test's own step.
        mUndo.Clear();
    }
    void InsertNote(const std::string& content, const OBGenericRect<int>& frame = {})
    {
        OBScriptNote note(1, '!');
        note.Text()->InsertString(content, gSelectionRangeSpec);
        note.SetRect(frame);
        InsertBetween(note);
    }
    void InsertOmittedScene()
    {
        OBEmbeddedOmittedScene scene;
        scene.Text()->InsertString("INT. GONE", gSelectionRangeSpec);
        InsertBetween(scene);
    }
    OBScriptNote StoredNote() { return OBScriptNote(Text().EmbeddedRefAt(1).Item()); }
};

TEST_F(OBScriptNoteWindowTest, AStoredFrameIsUsedUnlessItIsEmptyOrUnderAPalette)
{
    const OBGenericRect<int> stored(400, 300, 700, 500);
    const OBGenericRect<int> anchor(50, 60, 60, 70);
    // Ten to the right of the anchor's edge at 60, level with its top, 300 wide and 200 high.
    const OBGenericRect<int> beside(70, 60, 370, 260);
    struct Case {
        OBGenericRect<int> mStored;
        OBGenericRect<int> mPalette;
        OBGenericRect<int> mPlaced;
    };
    // In order: a usable frame; one of zero width, 400 to 400; one that the palette overlaps at
    // 650 to 700 by 300 to 400; and a palette that ends at 390, 290, short of the frame's corner
    // at 400, 300.
    for (const Case& test : {Case{stored, {}, stored}, Case{{400, 300, 400, 500}, {}, beside},
                             Case{stored, {650, 100, 900, 400}, beside}, Case{stored, {0, 0, 390, 290}, stored}}) {
        InsertNote("Hi", test.mStored);
        auto window = std::make_unique<PlainNoteWindow>(test.mPalette);
        window->Open(Notes(), Text(), std::make_unique<OBScriptNote>(Text().EmbeddedRefAt(1).Item()), anchor);
        EXPECT_EQ(window->mRect, test.mPlaced);
        EXPECT_TRUE(window->mShown);
        // Empties the text, so that the next pass finds its note at offset 1 again.
        Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
    }
}

TEST_F(OBScriptNoteWindowTest, AnEmptyNoteTakesTheApplicationsDefaultFont)
{
    PlainNoteWindows windows;
    InsertNote("");
    // The source is shared by the whole program, so it is set again at the end; a test run later
    // would otherwise get "Note Face".
    OBFontSpec::SetDefaultFontNameSource([] { return std::string("Note Face"); });
    Notes().OpenNoteWindow(Text(), 1);
    EXPECT_EQ(Window()->GetText().GetFontDesc(gDocumentRangeSpec).GetName(), "Note Face");
    Notes().CloseNoteWindow();
    OBFontSpec::SetDefaultFontNameSource([] { return std::string("Courier Ombrel"); });
}

TEST_F(OBScriptNoteWindowTest, ANotesParagraphsAreLaidOutWithoutTheIndentsTheyCarry)
{
    PlainNoteWindows windows;
    OBScriptNote note(1, '!');
    note.Text()->InsertString("Indented", gSelectionRangeSpec);
    note.Text()->SetParagraphDesc(OBParagraphDescLeftIndent(200), gDocumentRangeSpec);
    // Measured in the note's own text, where the indent of 200 still counts. In the window the
    // same character must lie more than 150 further left, while the indent remains stored.
    const int carried = note.Text()->RangeBounds({0, 1}).Left();
    InsertBetween(note);
    Notes().OpenNoteWindow(Text(), 1);
    OBTxeText& shown = Window()->GetText();
    EXPECT_LT(shown.RangeBounds({0, 1}).Left(), carried - 150);
    EXPECT_EQ(shown.GetParagraphDesc(gDocumentRangeSpec).GetLeftIndent(), 200) << "the stored format is kept";
}

TEST_F(OBScriptNoteWindowTest, TheCaretInAnEmptyParagraphStandsWhereTheNotesTextStarts)
{
    PlainNoteWindows windows;
    OBScriptNote note(1, '!');
    // The closing return leaves an empty last paragraph with no character to measure, so its caret
    // is compared with the left edge of the first letter, within 2.
    note.Text()->InsertString("Indented\r", gSelectionRangeSpec);
    note.Text()->SetParagraphDesc(OBParagraphDescLeftIndent(200), gDocumentRangeSpec);
    InsertBetween(note);
    Notes().OpenNoteWindow(Text(), 1);
    OBTxeText& shown = Window()->GetText();
    const int textStart = shown.RangeBounds({0, 1}).Left();
    EXPECT_NEAR(shown.CaretRect(shown.TextLength()).Left(), textStart, 2) << "after the last return";
    shown.InsertString("\r", OBRangeSpec(shown.TextLength()));
    // The text is now 10 long, so the offset before its end, 9, lies between the two returns.
    EXPECT_NEAR(shown.CaretRect(shown.TextLength() - 1).Left(), textStart, 2) << "between two returns";
}

TEST_F(OBScriptNoteWindowTest, ClosingStoresTheEditedTextAndTheFrameIntoTheScript)
{
    PlainNoteWindows windows;
    InsertNote("Old");
    Notes().OpenNoteWindow(Text(), 1);
    Window()->GetText().InsertString(" and new", OBRangeSpec(3));
    // Stands for the user moving the window; closing has to fetch the frame through GetWindowRect.
    Window()->mRect = OBGenericRect<int>(10, 20, 310, 220);
    EXPECT_EQ(Whole(*StoredNote().Text()), "Old") << "edits stay in the window until stored";

    Notes().CloseNoteWindow();
    EXPECT_FALSE(Notes().HasNoteWindow());
    EXPECT_EQ(Whole(*StoredNote().Text()), "Old and new");
    EXPECT_EQ(StoredNote().Rect(), OBGenericRect<int>(10, 20, 310, 220));

    Notes().OpenNoteWindow(Text(), 1);
    EXPECT_EQ(Window()->mRect, OBGenericRect<int>(10, 20, 310, 220)) << "reopened where it was left";
}

TEST_F(OBScriptNoteWindowTest, StoringBackLeavesTheWindowOpen)
{
    PlainNoteWindows windows;
    InsertNote("One");
    Notes().OpenNoteWindow(Text(), 1);
    Window()->GetText().InsertString("Two ", OBRangeSpec(0));
    // Writes the edits to the script as closing does, but keeps the window for further typing.
    Notes().StoreNoteWindow();
    EXPECT_TRUE(Notes().HasNoteWindow());
    EXPECT_EQ(Whole(*StoredNote().Text()), "Two One");
}

TEST_F(OBScriptNoteWindowTest, ADoubleClickOnANoteOrAnOmittedSceneOpensIt)
{
    PlainNoteWindows windows;
    InsertNote("Hi");
    txeEmbedObject item{};
    auto& handler = dynamic_cast<OBEmbeddedOBTextMsgHandler&>(*Text().EmbeddedMsgHandler());
    handler.Click(OBEmbeddedOBTextMsgHandler::kScriptNote, 1, Text(), item, true);
    // A click does not open the window itself; it leaves an action that waits in the text until it
    // is taken and performed.
    const std::unique_ptr<OBMouseAction> action = Text().TakePendingMouseAction();
    ASSERT_NE(action, nullptr);
    action->Perform(OBMouseEvent(false, false, false, OBClock::Time{}, 2, {}));
    ASSERT_TRUE(Notes().HasNoteWindow());
    EXPECT_EQ(Whole(Window()->GetText()), "Hi");

    // The first argument tells the kind, so the note at offset 1 serves here as well; only the
    // existence of an action is checked, since it is not performed.
    handler.Click(OBEmbeddedOBTextMsgHandler::kOmittedScene, 1, Text(), item, true);
    EXPECT_NE(Text().TakePendingMouseAction(), nullptr);
}

TEST_F(OBScriptNoteWindowTest, ReturnOnASelectedNoteOpensItWithoutAQuestion)
{
    PlainNoteWindows windows;
    InsertNote("Hi");
    Text().SetSelection(OBRangeSpec(1, 3), 0);
    Press(Key(OBKey::kEnter));
    EXPECT_TRUE(Notes().HasNoteWindow());
    // Had the return reached the text, it would have replaced the selected object.
    EXPECT_EQ(All(), "a[]b") << "the key is taken";
}

TEST_F(OBScriptNoteWindowTest, ReturnOnAnOmittedSceneOpensItOrRestoresItInOneUndoStep)
{
    PlainNoteWindows windows;
    InsertOmittedScene();
    Text().SetSelection(OBRangeSpec(1, 3), 0);
    // Queued before the key, since the question comes up during Press. OK opens the scene in the
    // note window; Cancel, further down, restores it without a window.
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Press(Key(OBKey::kEnter));
    ASSERT_TRUE(Notes().HasNoteWindow());
    EXPECT_EQ(Whole(Window()->GetText()), "INT. GONE");
    Notes().CloseNoteWindow();

    Text().SetSelection(OBRangeSpec(1, 3), 0);
    mResponder.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    Press(Key(OBKey::kEnter));
    EXPECT_FALSE(Notes().HasNoteWindow());
    EXPECT_EQ(All(), "INT. GONE");
    mUndo.Undo();
    EXPECT_EQ(Text().EmbeddedRefAt(1).Type(), OBEmbeddedOmittedScene::kType) << "one step brings it back";
}

} // namespace
