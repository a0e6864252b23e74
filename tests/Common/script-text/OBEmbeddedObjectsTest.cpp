// The stored forms, sizes and drawing of script notes, omitted scenes and dual dialogue, and the note definitions
// of a script.
#include "tests/Common/OBScriptFixture.h"
#include "tests/Common/TestTextDisplay.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/dual-dialogue/OBEmbeddedDualDialogue.h"
#include "Common/script-text/OBEmbeddedOBTextMsgHandler.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Common/script-pane/finders/OBParDataFinder.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/notes/OBScriptNoteWindowFactory.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/values/OBParagraphDesc.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Gives the record as the object itself writes it, without the length that ReadFramed puts before
// it. The stream lives in its own scope, so that whatever it does on its destruction is done
// before the bytes are copied. The result is a copy because the memory object ends with the
// function.
std::vector<std::uint8_t> Bytes(const OBEmbeddedRef& object)
{
    OBMemObject memory;
    {
        OBOStream output(memory);
        object.Write(output);
    }
    return {memory.GetData(), memory.GetData() + memory.GetSize()};
}

// Reads the bytes into the object as one frame, as an item holds it.
void ReadFramed(OBEmbeddedRef& object, const std::vector<std::uint8_t>& bytes)
{
    // The length is that of the bytes handed in, so a record cut short still makes a well-formed
    // frame. What fails then is the object's own reading at the end of its frame, which is the
    // failure the refusal test wants to see.
    OBMemObject memory;
    {
        OBOStream output(memory);
        output.WriteLong(static_cast<std::int32_t>(bytes.size()));
        output.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    }
    // The same memory was just written, so the reading has to be sent back to the frame's length
    // at the start.
    memory.SetPosition(0);
    OBIStream input(memory);
    input.ReadObject(object);
}

// Reads four bytes, highest first: 00 00 01 02 is 258. The first byte is widened before its shift
// because a value of 0x80 or more, moved up by 24, would not fit a signed int; the other shifts
// fit. Access by at() turns an offset outside the record into an exception, so a wrong layout
// fails the test instead of reading past the end.
std::uint32_t WordAt(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    return (std::uint32_t{bytes.at(at)} << 24) | (bytes.at(at + 1) << 16) | (bytes.at(at + 2) << 8) | bytes.at(at + 3);
}

// The size is tested first, since end() - 44 would point before the start of a shorter record. A
// true result says only that the last 44 bytes are zero, so the callers also check the full size
// to show that the block starts right after the last field.
bool EndsWithReserved(const std::vector<std::uint8_t>& bytes)
{
    return bytes.size() >= 44 && std::all_of(bytes.end() - 44, bytes.end(), [](std::uint8_t b) { return b == 0; });
}

// Where the field after the framed text at the offset starts.
std::size_t AfterFrame(const std::vector<std::uint8_t>& bytes, std::size_t at)
{
    // Skips the four bytes of the length and then as many bytes as it names: a length of 100 at
    // offset 8 leads to 112. Nesting the call steps over two frames in a row, as the dual dialogue
    // test does.
    return at + 4 + WordAt(bytes, at);
}

// The range is given in full, from 0 to the text's length, so the answer does not depend on the
// selection that the insertions have moved.
std::string Content(OBTxeText& text)
{
    return text.GetText(OBRangeSpec(0, text.TextLength()), false, false);
}

class OBEmbeddedObjectsTest : public OBScriptFixture {
protected:
    OBSPText& Text() { return *mScript->GetText(); }
};

// The layout checked is the type 1, a zero word, the framed text at 8, six words and 44 zero
// bytes. The framed text's length is not fixed here, so each later position is counted from its
// end.
TEST_F(OBEmbeddedObjectsTest, ANoteStoresItsTypeTextMarkerIDAndFrameThenTheReservedBlock)
{
    OBScriptNote note(7, '?');
    note.Text()->InsertString("Cut this.", gSelectionRangeSpec);
    note.SetRect({10, 20, 310, 220});
    const std::vector<std::uint8_t> bytes = Bytes(note);
    EXPECT_EQ(WordAt(bytes, 0), 1u);
    EXPECT_EQ(WordAt(bytes, 4), 0u);
    const std::size_t after = AfterFrame(bytes, 8);
    // Marker and ID take a whole word each, like the sides of the rectangle. Field i is therefore
    // at after + 4 * i, and the six together make the 24 bytes in the size check below.
    const std::vector<std::uint32_t> fields{'?', 7, 10, 20, 310, 220};
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(WordAt(bytes, after + 4 * i), fields[i]) << "field " << i;
    EXPECT_EQ(bytes.size(), after + 24 + 44);
    EXPECT_TRUE(EndsWithReserved(bytes));

    // The receiving note starts with another ID and marker, so the values expected below can come
    // only from the record.
    OBScriptNote read(1, 0);
    ReadFramed(read, bytes);
    EXPECT_EQ(read.GetID(), 7);
    EXPECT_EQ(read.GetMarker(), '?');
    EXPECT_EQ(read.Rect(), (OBGenericRect<int>{10, 20, 310, 220}));
    EXPECT_EQ(Content(*read.Text()), "Cut this.");
}

// An omitted scene has no marker and no ID, so its rectangle follows the framed text directly and
// the fixed part is 16 bytes instead of the note's 24. The type is 4.
TEST_F(OBEmbeddedObjectsTest, AnOmittedSceneStoresItsTypeTextAndFrameThenTheReservedBlock)
{
    OBEmbeddedOmittedScene scene;
    scene.Text()->InsertString("INT. HOUSE\r", gSelectionRangeSpec);
    scene.SetRect({1, 2, 3, 4});
    const std::vector<std::uint8_t> bytes = Bytes(scene);
    EXPECT_EQ(WordAt(bytes, 0), 4u);
    EXPECT_EQ(WordAt(bytes, 4), 0u);
    const std::size_t after = AfterFrame(bytes, 8);
    // The sides were set to 1, 2, 3 and 4, so the word at index i must be i + 1 and two exchanged
    // sides would show.
    for (std::uint32_t i = 0; i < 4; ++i)
        EXPECT_EQ(WordAt(bytes, after + 4 * i), i + 1);
    EXPECT_EQ(bytes.size(), after + 16 + 44);
    EXPECT_TRUE(EndsWithReserved(bytes));

    OBEmbeddedOmittedScene read;
    ReadFramed(read, bytes);
    EXPECT_EQ(Content(*read.Text()), "INT. HOUSE\r");
}

// The right column's frame begins where the left one's ends, and the width follows the right one.
// The width is 0 here because the object was made without a script to take it from and nothing has
// set one. The read back tells the columns apart by their different names.
TEST_F(OBEmbeddedObjectsTest, ADualDialogueStoresItsTypeBothColumnsAndWidthThenTheReservedBlock)
{
    OBEmbeddedDualDialogue dual(nullptr);
    dual.GetLeftText().InsertString("ANN", gSelectionRangeSpec);
    dual.GetRightText().InsertString("BOB", gSelectionRangeSpec);
    const std::vector<std::uint8_t> bytes = Bytes(dual);
    EXPECT_EQ(WordAt(bytes, 0), 3u);
    EXPECT_EQ(WordAt(bytes, 4), 0u);
    const std::size_t width = AfterFrame(bytes, AfterFrame(bytes, 8));
    EXPECT_EQ(WordAt(bytes, width), 0u);
    EXPECT_EQ(bytes.size(), width + 4 + 44);
    EXPECT_TRUE(EndsWithReserved(bytes));

    OBEmbeddedDualDialogue read(nullptr);
    ReadFramed(read, bytes);
    EXPECT_EQ(Content(read.GetLeftText()), "ANN");
    EXPECT_EQ(Content(read.GetRightText()), "BOB");
}

TEST_F(OBEmbeddedObjectsTest, ARecordOfAnotherKindOrCutShortIsRefusedAndTheObjectKeptUnchanged)
{
    OBScriptNote stored(5, '*');
    stored.Text()->InsertString("kept", gSelectionRangeSpec);
    const std::vector<std::uint8_t> note = Bytes(stored);
    const std::vector<std::uint8_t> scene = Bytes(OBEmbeddedOmittedScene());
    // Each shortened record is a prefix of the good note, so everything before the cut is valid
    // and only the missing rest can be the cause of the refusal.
    const auto cutAt = [&](std::size_t size) { return std::vector<std::uint8_t>(note.begin(), note.begin() + size); };
    // Another kind's record, one cut inside the marker, one cut inside the text's frame.
    const std::vector<std::vector<std::uint8_t>> bad{scene, cutAt(AfterFrame(note, 8) + 2), cutAt(12)};
    // The cut at 12 leaves the two header words and the text's length but none of the text. The
    // cut two bytes into the marker leaves the text whole, so a reader that stored each field as
    // it came would already have replaced "old" by "kept". The checks after the exception
    // therefore demand that a note takes over its values only once the whole record has been read.
    for (const auto& bytes : bad) {
        OBScriptNote read(2, '!');
        read.Text()->InsertString("old", gSelectionRangeSpec);
        EXPECT_THROW(ReadFramed(read, bytes), OBException);
        EXPECT_EQ(read.GetID(), 2);
        EXPECT_EQ(read.GetMarker(), '!');
        EXPECT_EQ(Content(*read.Text()), "old");
    }
    // The refusal works in the other direction too: a note's type 1 is not the 3 that a dual
    // dialogue expects.
    OBEmbeddedDualDialogue dual(nullptr);
    EXPECT_THROW(ReadFramed(dual, note), OBException);
}

// The two kinds differ in size but share their descent. The sizes match the rectangles that the
// drawing test below hands over: 10 to 23 by 20 to 31 is 13 by 11, and 10 to 22 by 20 to 32 is 12
// by 12.
TEST_F(OBEmbeddedObjectsTest, MarkersHaveTheirSizeAndSitTwoPointsBelowTheBaseline)
{
    OBGraphics graphics;
    const OBScriptNote note(1, '!');
    const OBEmbeddedOmittedScene scene;
    EXPECT_EQ(note.Size(graphics), (OBGenericDimension<int>{13, 11}));
    EXPECT_EQ(scene.Size(graphics), (OBGenericDimension<int>{12, 12}));
    EXPECT_EQ(note.Descent(graphics), 2);
    EXPECT_EQ(scene.Descent(graphics), 2);
}

TEST_F(OBEmbeddedObjectsTest, TheTextDrawsANotesMarkerAndNothingOfADamagedRecord)
{
    Text().InsertEmbeddedRef(OBScriptNote(1, '!'), 0);
    txeEmbedObject record{};
    // The record is taken from the engine's item, so the handler gets the stored bytes of a real
    // note rather than ones built by the test.
    txeGetRecord(Text().EmbeddedRefAt(0).Item(), 0, &record);
    auto& handler = dynamic_cast<OBEmbeddedOBTextMsgHandler&>(*Text().EmbeddedMsgHandler());
    std::vector<std::string>& log = dynamic_cast<MeasuringGraphicsFactory&>(*mSurfaces).mLog;
    OBGraphics graphics;
    // The insertion above may have drawn or measured through the same surfaces, so the log is
    // emptied just before the call under test.
    log.clear();
    handler.Draw(OBScriptNote::kType, 0, Text(), record, graphics, {10, 20, 23, 31});
    // The given rectangle is framed first. The marker's own box lies inside it, 2 from the left, 1
    // from the top, 3 from the right and 2 from the bottom, and the last frame is that box widened
    // by 1 on each side: 12,21,20,29 becomes 11,20,21,30.
    EXPECT_EQ(log, (std::vector<std::string>{"framed rect 10,20,23,31", "text ! 12,21,20,29",
                                             "framed rect 11,20,21,30"}));

    // The damaged record is the same note handed over as an omitted scene, so its type word does
    // not match the type asked for. The handler must draw nothing, not even a frame, and let no
    // exception out into the drawing.
    log.clear();
    handler.Draw(OBEmbeddedOmittedScene::kType, 0, Text(), record, graphics, {10, 20, 22, 32});
    EXPECT_TRUE(log.empty());
}

TEST_F(OBEmbeddedObjectsTest, DualDialogueIsAsWideAsTheGeneralElementAndIndentsParentheticalsInItsColumns)
{
    // The results of FindByType are used without a null check below, so the list must hold the
    // standard elements first.
    mScript->CompleteElements();
    OBElementList& elements = Text().Elements();
    OBParagraphSpec& general = elements.FindByType(OBElement::kGeneral)->GetParagraphSpec();
    // Both indents are measured from the left edge, so the width of the object is 522 - 90 = 432.
    general.SetLeftIndent(90);
    general.SetRightIndent(522);
    auto left = std::make_unique<OBTxeText>(nullptr, nullptr);
    left->InsertString("ANN\r(low)\rGo.", gSelectionRangeSpec);
    const OBStyleSheetID parenthetical =
        elements.FindByType(OBElement::kParenthetical)->GetParagraphSpec().GetStyleSheetID();
    // "ANN" and its return take offsets 0 to 3, so 4 to 9 is exactly "(low)" without its return.
    // The style sheet is how LayOutColumn can tell a parenthetical from speech in a column, which
    // has no script elements of its own.
    left->SetStyleSheetID(parenthetical, OBRangeSpec(4, 9));
    // The object takes ownership of both columns. The local pointers are empty from here on, which
    // is why the column is fetched from the object below.
    const OBEmbeddedDualDialogue dual(Text(), std::move(left), std::make_unique<OBTxeText>(nullptr, nullptr));
    OBGraphics graphics;
    EXPECT_EQ(dual.Size(graphics).mWidth, 432);
    EXPECT_GT(dual.Size(graphics).mHeight, 0);

    OBTxeText& column = dual.GetLeftText();
    // The width of 207 is half of what the 432 leave after the gap of 18. LayOutColumn takes the
    // column's width from this frame, so the frame must be set before the call.
    column.SetFrame({0, 0, 207, 0});
    OBEmbeddedDualDialogue::LayOutColumn(column, Text());
    // The offsets 0, 5 and 11 each lie inside one of the three paragraphs. The cue is centred, the
    // aside is drawn in by 18 on both sides, giving 18 and 189, and the speech has the full width
    // from 0 to 207.
    const OBParagraphDesc cue = column.GetParagraphDesc(OBRangeSpec(0));
    const OBParagraphDesc aside = column.GetParagraphDesc(OBRangeSpec(5));
    const OBParagraphDesc speech = column.GetParagraphDesc(OBRangeSpec(11));
    EXPECT_EQ(cue.GetAlignment(), OBAlignment::Center);
    EXPECT_EQ(aside.GetLeftIndent(), 18);
    EXPECT_EQ(aside.GetRightIndent(), 207 - 18);
    EXPECT_EQ(speech.GetLeftIndent(), 0);
    EXPECT_EQ(speech.GetRightIndent(), 207);
}

// The engine draws a text only inside its visible area: a column whose area stayed empty drew nothing on screen.
TEST_F(OBEmbeddedObjectsTest, EachDualDialogueColumnIsDrawnInsideItsOwnHalfOfTheObject)
{
    mScript->CompleteElements();
    auto left = std::make_unique<OBTxeText>(nullptr, nullptr);
    left->InsertString("ANN\rGo.", gSelectionRangeSpec);
    auto right = std::make_unique<OBTxeText>(nullptr, nullptr);
    right->InsertString("BOB\rStay.", gSelectionRangeSpec);
    const OBEmbeddedDualDialogue dual(Text(), std::move(left), std::move(right));
    OBGraphics graphics;
    // The rectangle is 432 wide, so the columns run from 100 to 307 and from 325 to 532. Comparing
    // with ColumnRects ties the drawing to the same geometry that the next test checks by numbers.
    const OBGenericRect<int> rect{100, 200, 532, 240};
    dual.Draw(graphics, rect);
    const auto [leftRect, rightRect] = OBEmbeddedDualDialogue::ColumnRects(rect);
    EXPECT_EQ(dual.GetLeftText().VisibleAreaBounds(), leftRect);
    EXPECT_EQ(dual.GetRightText().VisibleAreaBounds(), rightRect);
}

// Of the width of 300 the gap leaves 282, so each column gets 141: 100 to 241 and 259 to 400. Top
// and bottom pass through unchanged. The function is static and needs no script, hence the test
// without a fixture.
TEST(OBEmbeddedDualDialogueGeometry, ColumnsShareTheRectangleWithAGapOf18)
{
    const auto [left, right] = OBEmbeddedDualDialogue::ColumnRects({100, 5, 400, 50});
    EXPECT_EQ(left, (OBGenericRect<int>{100, 5, 241, 50}));
    EXPECT_EQ(right, (OBGenericRect<int>{259, 5, 400, 50}));
}

TEST_F(OBEmbeddedObjectsTest, InsertingANoteWithoutDefinitionsAddsTheDefaultOneAndMakesItCurrent)
{
    OBScriptNoteMgr& notes = Text().Data().Data().mScriptNoteMgr;
    // Emptied explicitly, so that the test does not depend on what the script's set-up put into
    // the list.
    notes.GetDefinitions().clear();
    notes.InsertNote(Text());
    ASSERT_EQ(notes.GetDefinitions().size(), 1u);
    EXPECT_EQ(notes.GetDefinitions()[0].Marker(), '!');
    EXPECT_EQ(notes.GetDefinitions()[0].GetID(), 1);
    EXPECT_EQ(notes.GetCurrentDefinitionIndex(), 0);
    // The note is read back from the text, which shows that the inserted object carries the new
    // definition's ID and marker and not only that the list has grown.
    const OBScriptNote note(Text().EmbeddedRefAt(0).Item());
    EXPECT_EQ(note.GetID(), 1);
    EXPECT_EQ(note.GetMarker(), '!');
}

TEST_F(OBEmbeddedObjectsTest, ACurrentIndexOutOfRangeFallsBackToTheFirstDefinition)
{
    OBScriptNoteMgr& notes = Text().Data().Data().mScriptNoteMgr;
    notes.GetDefinitions().assign(3, OBNoteMarker());
    // The index 2 is valid when it is set and goes stale when the list shrinks to one entry. The
    // getter has to cope with that, since resizing the list directly tells the manager nothing.
    // The size check shows that falling back adds no definition.
    notes.SetCurrentDefinitionIndex(2);
    notes.GetDefinitions().resize(1);
    EXPECT_EQ(notes.GetCurrentDefinitionIndex(), 0);
    EXPECT_EQ(notes.GetDefinitions().size(), 1u);
}

// Records the windows it makes: what each opened on and when it closed.
class NoteWindowLog : public OBScriptNoteWindowFactory {
public:
    // The windows write into this object's list by reference, so each one has to be closed before
    // the log goes out of scope.
    std::unique_ptr<OBScriptNoteWindow> MakeNoteWindow() override { return std::make_unique<Window>(mEvents); }
    std::vector<std::string> mEvents;

private:
    class Window : public OBScriptNoteWindow {
    public:
        explicit Window(std::vector<std::string>& events) : mEvents(events) {}
        // Closing is noted in the destructor, so "closed" is logged for a window that was made but
        // never opened as well.
        ~Window() override { mEvents.push_back("closed"); }
        // The event names the object's type and content, such as "opened 1 " for an empty note.
        // The window owns the object handed to it, and this one lets it go as soon as the call
        // returns.
        void Open(OBScriptNoteMgr&, OBTxeText&, std::unique_ptr<OBEmbeddedTextRef> object,
                  const OBGenericRect<int>&) override
        {
            mEvents.push_back("opened " + std::to_string(object->Type()) + " " + Content(*object->Text()));
        }

    protected:
        void ShowWindow() override {}
        OBGenericRect<int> GetWindowRect() const override { return {}; }
        void SetWindowRect(const OBGenericRect<int>&) override {}
        bool IsCoveredByPalette(const OBGenericRect<int>&) const override { return false; }

    private:
        std::vector<std::string>& mEvents;
    };
};

// "INT. B" starts at 11, after seven characters of heading and four of action. The note goes into
// the first heading at 3 and takes two offsets in the text, so the second scene must start at 13
// directly after the insertion.
TEST_F(OBEmbeddedObjectsTest, InsertingANoteOpenedForEditingOpensItsWindowAndRenewsTheSceneList)
{
    mScript->CompleteElements();
    Text().InsertString("INT. A\rGo.\rINT. B", OBRangeSpec(0));
    for (const std::int32_t heading : {0, 11})
        mScript->SetElementOfRange(*Text().Elements().FindByType(OBElement::kSceneHeading), OBRangeSpec(heading),
                                   true);
    // Builds the list at once, so that the start of 11 is known before the note goes in and the
    // later 13 can come only from the insertion.
    mScript->UpdateSceneListNow();
    ASSERT_EQ(mScript->GetSceneStart(1), 11);
    Text().SetSelectionRange(OBRangeSpec(3), 0);
    NoteWindowLog windows;

    Text().Data().Data().mScriptNoteMgr.InsertNote(Text(), OBScriptNoteMgr::NoteWindow::Open);
    EXPECT_EQ(mScript->GetSceneStart(1), 13) << "known at once, not at the next idle time";
    EXPECT_EQ(windows.mEvents, std::vector<std::string>{"opened 1 "});
    // The open window refers to the events of the local log, so it is closed while that log still
    // exists.
    Text().Data().Data().mScriptNoteMgr.CloseNoteWindow();
}

TEST_F(OBEmbeddedObjectsTest, OneNoteWindowAtATimeOpensOnNotesAndOmittedScenesOnly)
{
    OBEmbeddedOmittedScene scene;
    scene.Text()->InsertString("INT. GONE", gSelectionRangeSpec);
    Text().InsertString("ab", OBRangeSpec(0));
    Text().InsertEmbeddedRef(scene, 1);
    OBScriptNoteMgr& notes = Text().Data().Data().mScriptNoteMgr;
    notes.OpenNoteWindow(Text(), 1);
    EXPECT_FALSE(notes.HasNoteWindow()) << "no window without the platform's factory";

    // No call passes the factory on: that it exists is enough for the manager to make windows from
    // here on.
    NoteWindowLog windows;
    notes.OpenNoteWindow(Text(), 1);
    // Offset 0 holds a plain letter, so nothing can open there. One opening against two closings
    // shows that the first window was closed and that a second was made and dropped without
    // opening.
    notes.OpenNoteWindow(Text(), 0);
    notes.CloseNoteWindow();
    EXPECT_EQ(windows.mEvents, (std::vector<std::string>{"opened 4 INT. GONE", "closed", "closed"}));
}

// Both definitions share the marker '*' and differ only in ID. The inserted note carries ID 2, so
// a search by marker would wrongly report the first one too.
TEST_F(OBEmbeddedObjectsTest, ADefinitionIsInUseByItsIDNotByItsMarker)
{
    OBScriptNoteMgr& notes = Text().Data().Data().mScriptNoteMgr;
    OBNoteMarker first;
    first.SetMarker('*');
    OBNoteMarker second = first;
    second.SetID(2);
    notes.GetDefinitions() = {first, second};
    EXPECT_FALSE(notes.IsDefinitionInUse(first, Text()));
    Text().InsertString("ab", gSelectionRangeSpec);
    Text().InsertEmbeddedRef(OBScriptNote(2, '*'), 1);
    EXPECT_FALSE(notes.IsDefinitionInUse(first, Text()));
    EXPECT_TRUE(notes.IsDefinitionInUse(second, Text()));
}

// The first note takes offsets 0 and 1 and "a" is at 2, so the second note goes in at 3, before
// "b". Both have the same ID and marker, which leaves the item that the edited note was made from
// as the only way to find its place. The untouched first note proves that it was used.
TEST_F(OBEmbeddedObjectsTest, AStoredNoteReplacesTheOneItIsBoundTo)
{
    Text().InsertString("ab", gSelectionRangeSpec);
    Text().InsertEmbeddedRef(OBScriptNote(1, '!'), 0);
    Text().InsertEmbeddedRef(OBScriptNote(1, '!'), 3);
    OBScriptNote edited(Text().EmbeddedRefAt(3).Item());
    edited.Text()->InsertString("edited", gSelectionRangeSpec);
    OBScriptNoteMgr::StoreObject(edited, Text());
    EXPECT_EQ(Content(*OBScriptNote(Text().EmbeddedRefAt(3).Item()).Text()), "edited");
    EXPECT_EQ(Content(*OBScriptNote(Text().EmbeddedRefAt(0).Item()).Text()), "");
}

// Stands in for the view: it only notes the range it is asked to reveal and moves no caret. The
// start value of -1, -1 means that nothing has been revealed yet.
class FakeDisplay : public TestTextDisplay {
public:
    using TestTextDisplay::TestTextDisplay;
    void SelectAndReveal(const OBGenericRange<int>& range) override { mRevealed = range; }
    void PlaceCaret(std::int32_t offset) { mText.SetSelection(OBRangeSpec(offset), 0); }

    OBGenericRange<int> mRevealed{-1, -1};
};

class OBParDataFinderTest : public OBEmbeddedObjectsTest {
protected:
    // Paragraphs at 0, 4, 8 and 12, bookmarked b, a, (none), a.
    void SetUp() override
    {
        OBEmbeddedObjectsTest::SetUp();
        mDisplay = std::make_unique<FakeDisplay>(Text());
        Text().InsertString("one\rtwo\rsix\rtwo", gSelectionRangeSpec);
        OBSceneNumberMgr& marks = Text().Data().Data().mSceneNumberMgr;
        for (const auto& [offset, name] : {std::pair{0, "b"}, std::pair{4, "a"}, std::pair{12, "a"}})
            marks.SetParagraphMark(OBParagraphMarkKind::Bookmark, name, OBTextPosition(offset));
        // The entries are a list of their own, taken from the marks at this moment. Editing them
        // leaves the text as it is until WriteBack.
        mFinder.Collect(OBParagraphMarkKind::Bookmark, *mDisplay);
    }
    // A revealed range begins at the start of its paragraph, so its start tells which one the
    // finder went to.
    std::int32_t Moved(bool previous, std::int32_t from)
    {
        mDisplay->PlaceCaret(from);
        mFinder.GoToNextOrPrevious(previous, *mDisplay, "");
        return mDisplay->mRevealed.mStart;
    }

    std::unique_ptr<FakeDisplay> mDisplay;
    OBParDataFinder mFinder;
};

TEST_F(OBParDataFinderTest, EntriesAreTheMarkedParagraphsInTextOrder)
{
    ASSERT_EQ(mFinder.Entries().size(), 3u);
    EXPECT_EQ(mFinder.Entries()[1].mName, "a");
    EXPECT_EQ(mFinder.Entries()[2].mOffset, 12);
    mFinder.GoToName("a", *mDisplay);
    EXPECT_EQ(mDisplay->mRevealed, (OBGenericRange<int>{4, 8})) << "the first of two equal names";
}

TEST_F(OBParDataFinderTest, NextAndPreviousWrapToTheEnds)
{
    struct Case {
        bool previous;
        std::int32_t from;
        std::int32_t to;
    };
    // From 5 the next mark is at 12, since the paragraph at 8 has none, and from 13 the search
    // wraps to 0. Going back from 13 stops at the start of the caret's own paragraph, 12. Going
    // back from 0 stays at 0 and does not wrap to the last entry.
    for (const Case& test : {Case{false, 5, 12}, Case{false, 13, 0}, Case{true, 0, 0}, Case{true, 8, 4},
                             Case{true, 13, 12}})
        EXPECT_EQ(Moved(test.previous, test.from), test.to) << test.previous << " from " << test.from;
}

// The written list counts as complete for its kind: the paragraph at 4 loses its mark because its
// entry is gone, the one at 0 takes the new name and the one at 12 keeps its own.
TEST_F(OBParDataFinderTest, WritingBackAListWithoutAnEntryClearsItsParagraph)
{
    mFinder.Entries().erase(mFinder.Entries().begin() + 1);
    mFinder.Entries()[0].mName = "renamed";
    mFinder.WriteBack(Text());
    OBSceneNumberMgr& marks = Text().Data().Data().mSceneNumberMgr;
    EXPECT_EQ(marks.GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(0)), "renamed");
    EXPECT_EQ(marks.GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(4)), "");
    EXPECT_EQ(marks.GetParagraphMark(OBParagraphMarkKind::Bookmark, OBTextPosition(12)), "a");
}

// The finder still holds the three entries from the set-up, so an empty list shows that collecting
// replaces the old ones even where there is nothing to collect. Moving in an empty list must
// reveal nothing, which leaves the display at -1.
TEST_F(OBParDataFinderTest, AnotherKindOfTextListsNothing)
{
    OBTxeText plain(nullptr, nullptr);
    FakeDisplay display(plain);
    mFinder.Collect(OBParagraphMarkKind::Bookmark, display);
    EXPECT_TRUE(mFinder.Entries().empty());
    mFinder.GoToNextOrPrevious(false, display, "");
    EXPECT_EQ(display.mRevealed.mStart, -1);
}

} // namespace
