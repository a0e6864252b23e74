/*
 * Checks that a recorded edit can be undone, redone and undone again with nothing lost. A record
 * is prepared before the edit, the edit is made, and performing the record returns another that
 * reverses it. A table runs this cycle for many kinds of edit on one formatted text and compares
 * snapshots of the whole state. Separate tests look into the records themselves: how typing
 * extends them, how two-byte characters, style sheets and areas are kept, and what remains after a
 * failed copy. Records belong to the test that gets them and must be disposed of one by one.
 */
#include "tests/text-engine/txeFormatFixture.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeFailure.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeShape.h"
#include "text-engine/txeTransfer.h"
#include "text-engine/txeUndo.h"

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// Everything an undo must give back: text, each character's style and paragraph, and the selection.
struct Snapshot {
    std::string text;
    std::vector<txeStyleRecord> styles;
    // Holds one more entry than the text has characters, for the position at the text's end.
    std::vector<txeParRecord> paragraphs;
    std::vector<txeOffsetPair> selection;
};

bool operator==(const Snapshot& a, const Snapshot& b)
{
    // Both ends of both lists are passed, so lists of different length compare unequal instead of
    // being read past their end.
    const auto sameStyles = std::equal(a.styles.begin(), a.styles.end(), b.styles.begin(), b.styles.end(),
                                       [](const auto& x, const auto& y) { return txeRecordsEqual(x, y); });
    const auto sameParagraphs = std::equal(a.paragraphs.begin(), a.paragraphs.end(), b.paragraphs.begin(),
                                           b.paragraphs.end(),
                                           [](const auto& x, const auto& y) { return txeRecordsEqual(x, y); });
    return a.text == b.text && sameStyles && sameParagraphs && a.selection == b.selection;
}

// Used for failure messages. It shows only bold and left indents, while the comparison covers
// whole records, so two snapshots can print alike and still differ.
std::ostream& operator<<(std::ostream& out, const Snapshot& snapshot)
{
    std::string shown = snapshot.text;
    // A paragraph end would break the message into several lines, so it is shown as a slash.
    std::replace(shown.begin(), shown.end(), '\r', '/');
    out << '"' << shown << "\" bold ";
    for (const txeStyleRecord& style : snapshot.styles)
        out << (style.styleValues[kTestBold] ? 'B' : '.');
    out << " indents";
    for (const txeParRecord& paragraph : snapshot.paragraphs)
        out << ' ' << paragraph.leftIndent;
    out << " selection";

    for (const txeOffsetPair& range : snapshot.selection)
        out << " {" << range.start << ", " << range.end << "}";
    return out;
}

// Offers recorded edits and snapshots of the document. The helpers are public because the edits in
// the table below are plain functions that receive the test object from outside.
class txeUndoTest : public txeFormatFixture {
public:
    using txeFormatFixture::Bold;
    using txeFormatFixture::Insert;
    using txeFormatFixture::SetLeftIndent;

    txeMemory Handle() const { return mHandle; }
    void DeleteSelection() { txeDeleteRange(mHandle, nullptr, kTxeDrawNone); }
    // Deletes the selection, recorded as the kind; returns the record.
    txeMemory DeleteRecorded(std::int16_t kind)
    {
        // The record has to exist before the deletion, since it keeps what the deletion takes
        // away.
        const txeMemory record = PrepareKind(kind);
        DeleteSelection();
        return record;
    }
    txeMemory PrepareKind(std::int16_t kind, txeUndoArgument argument = {})
    {
        return txePrepareUndo(mHandle, kind, argument);
    }

    Snapshot Take()
    {
        Snapshot snapshot{Text(), {}, {}, txeSelectedRanges(mDocument)};
        // With nothing selected, the caret is stored as an empty range, so the comparison also
        // notices a caret that was not put back.
        if (snapshot.selection.empty())
            snapshot.selection.push_back({Caret(), Caret()});
        for (std::int32_t offset = 0; offset < mDocument->textSize; ++offset) {
            snapshot.styles.push_back(StyleOf(offset));
            snapshot.paragraphs.push_back(ParOf(offset));
        }
        // An empty paragraph after the last break has a format too.
        snapshot.paragraphs.push_back(ParOf(mDocument->textSize));
        return snapshot;
    }

    // Each typed key is recorded first, as the styled text does.
    txeMemory TypeRecorded(const std::string& keys, txeMemory record = kTxeNoMemory)
    {
        // Backspace and forward delete have kinds of their own, and any other key counts as
        // typing. A key of another kind disposes of the record so far and starts a new one, so the
        // caller gets only the record of the last unbroken series, and has to dispose of it.
        for (const char key : keys) {
            const std::int16_t kind = key == '\x08' ? kTxeUndoBackspace : key == '\x7F' ? kTxeUndoForwardDelete
                                                                                       : kTxeUndoTyping;
            if (txeUndoKind(record) != kind && record) {
                txeDisposeUndo(record);
                record = kTxeNoMemory;
            }
            txeUndoArgument argument;
            // Handing over the previous record lets a series of keys extend it instead of making
            // one for each key.
            argument.previous = record;
            record = PrepareKind(kind, argument);
            Type(std::string(1, key));
        }
        return record;
    }
    void SelectRanges(std::vector<txeOffsetPair> ranges)
    {
        // The first range replaces the old selection and the others are added to it, so the list
        // needs at least one range.
        Select(ranges[0].start, ranges[0].end);
        for (std::size_t index = 1; index < ranges.size(); ++index)
            txeSelectOffsets(mHandle, ranges[index].start, ranges[index].end, kTxeClickAddRange, txeDraw::No);
    }
    txeMemory CopyOf(const std::string& text, bool bold)
    {
        const txeMemory other = txeNewDocument(&mGlobals);
        txeInsertTyped(other, Bytes(text), static_cast<std::int32_t>(text.size()), 0, kTxeInputString, kTxeKeyPlain,
                       kTxeDrawNone);
        if (bold) {
            txeStyleRecord values;
            txeStyleRecord mask;
            // Fills a pair of records, values and mask, for the bold value, so the call below can
            // set it over the whole text.
            StyleValueRecords(kTestBold, 1, &values, &mask);
            const txeOffsetPair all{0, static_cast<std::int32_t>(text.size())};
            txeSetStyleInfo(other, &all, &values, &mask, kTxeDrawNone);
        }
        // The test keeps ownership, so the callers in the table do not dispose of the document.
        mOthers.push_back(other);
        return other;
    }
protected:
    void TearDown() override
    {
        for (const txeMemory other : mOthers)
            txeDisposeDocument(other);
        txeFormatFixture::TearDown();
    }

    std::vector<txeMemory> mOthers;
};

// One row of the table: the selection to start from and the edit to make. The edit must prepare
// its record before it changes anything.
struct UndoCase {
    const char* name;
    std::vector<txeOffsetPair> selection;
    // Records the edit and makes it; returns the record.
    std::function<txeMemory(txeUndoTest&)> edit;
};

void PrintTo(const UndoCase& undoCase, std::ostream* out)
{
    *out << undoCase.name;
}

class txeUndoTableTest : public txeUndoTest, public testing::WithParamInterface<UndoCase> {
public:
    // Two bold characters, and an indented second paragraph.
    void SetUpRich()
    {
        // The first style measured by the procedures it now has, as every stored style is.
        txeStyleRecord first = Style(0);
        txeMeasureStyle(mDocument, &first);
        txeMemoryUse<txeStyleRecord>(mDocument->styles)[0] = first;
        // The offsets in the table refer to this text: "abcde" is 0 to 4, its break 5, "fgh" 6 to
        // 8, its break 9, and "ij" 10 and 11. "c" and "d" are bold, and the paragraph from 6 is
        // indented.
        Insert("abcde\rfgh\rij");
        Bold(2, 4);
        SetLeftIndent(6, 6, 20);
    }
};

// Runs one edit through undo, redo and a second undo. The second undo works from a record that the
// redo built, so it shows that records made while performing others are as complete as the first.
TEST_P(txeUndoTableTest, UndoRestoresAndRedoReapplies)
{
    const UndoCase& undoCase = GetParam();
    SetUpRich();
    SelectRanges(undoCase.selection);
    const Snapshot before = Take();
    const txeMemory record = undoCase.edit(*this);
    ASSERT_NE(record, kTxeNoMemory);
    const Snapshot after = Take();
    // An edit without effect would let all later comparisons pass without testing anything.
    ASSERT_FALSE(after == before) << "the edit changed nothing";

    const std::int32_t changes = mDocument->changeCounter;
    const txeMemory redo = txePerformUndo(mHandle, record, true, kTxeDrawNone);
    EXPECT_EQ(Take(), before) << "undo";
    // Undoing a record of positive kind takes one change back. A negative kind, such as that of a
    // cut, counts as one more change.
    EXPECT_EQ(mDocument->changeCounter, changes + (txeUndoKind(record) > 0 ? -1 : 1));
    ASSERT_NE(redo, kTxeNoMemory);
    const txeMemory again = txePerformUndo(mHandle, redo, true, kTxeDrawNone);
    EXPECT_EQ(Take(), after) << "redo";
    ASSERT_NE(again, kTxeNoMemory);
    const txeMemory last = txePerformUndo(mHandle, again, true, kTxeDrawNone);
    EXPECT_EQ(Take(), before) << "undo of the redo";
    // Performing a record does not use it up, so all four are disposed of here.
    for (const txeMemory each : {record, redo, again, last})
        txeDisposeUndo(each);
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, txeUndoTableTest,
    testing::Values(
        UndoCase{"TypingAtACaret", {{1, 1}}, [](txeUndoTest& t) { return t.TypeRecorded("XYZ"); }},
        UndoCase{"TypingOverARange", {{1, 4}}, [](txeUndoTest& t) { return t.TypeRecorded("XY"); }},
        UndoCase{"TypingABreak", {{7, 7}}, [](txeUndoTest& t) { return t.TypeRecorded("\r"); }},
        UndoCase{"BackspacesOverStyles", {{5, 5}}, [](txeUndoTest& t) { return t.TypeRecorded("\x08\x08\x08\x08"); }},
        UndoCase{"BackspaceOverABreak", {{6, 6}}, [](txeUndoTest& t) { return t.TypeRecorded("\x08\x08"); }},
        UndoCase{"ForwardDeletesOverABreak", {{4, 4}}, [](txeUndoTest& t) { return t.TypeRecorded("\x7F\x7F\x7F"); }},
        UndoCase{"BackspaceOverARange", {{1, 8}}, [](txeUndoTest& t) { return t.TypeRecorded("\x08"); }},
        UndoCase{"DeletingSeveralRanges", {{1, 3}, {7, 9}},
                 [](txeUndoTest& t) { return t.DeleteRecorded(kTxeUndoRanges); }},
        // The indented paragraph goes whole, so the paragraph after it takes its place.
        UndoCase{"DeletingAWholeParagraph", {{6, 10}}, [](txeUndoTest& t) { return t.DeleteRecorded(kTxeUndoRanges); }},
        UndoCase{"BackspaceOverAWholeParagraph", {{6, 10}}, [](txeUndoTest& t) { return t.TypeRecorded("\x08"); }},
        UndoCase{"CuttingAWholeParagraph", {{6, 10}},
                 [](txeUndoTest& t) { return t.DeleteRecorded(-kTxeUndoInsertDocument); }},
        UndoCase{"DeletingTheParagraphsBeforeTheLast", {{0, 10}},
                 [](txeUndoTest& t) { return t.DeleteRecorded(kTxeUndoRanges); }},
        UndoCase{"PastingADocument", {{3, 3}}, [](txeUndoTest& t) {
                     // The pasted text is bold and has a break, so undo has to remove a paragraph
                     // as well as a style.
                     const txeMemory pasted = t.CopyOf("P\rQ", true);
                     txeUndoArgument argument;
                     argument.document = pasted;
                     const txeMemory record = txePrepareUndo(t.Handle(), kTxeUndoInsertDocument, argument);
                     txeInsertDocument(t.Handle(), pasted, -1, txeTransferContent::Formatted, kTxeDrawNone,
                                       txeTransferParagraphs::AsCopied);
                     return record;
                 }},
        UndoCase{"PastingOverARange", {{2, 7}}, [](txeUndoTest& t) {
                     // The range covers "cde", the break and "f", so the undo must bring back bold
                     // characters and the border between two paragraphs with different indents.
                     const txeMemory pasted = t.CopyOf("PQ", false);
                     txeUndoArgument argument;
                     argument.document = pasted;
                     const txeMemory record = txePrepareUndo(t.Handle(), kTxeUndoInsertDocument, argument);
                     txeInsertDocument(t.Handle(), pasted, -1, txeTransferContent::Formatted, kTxeDrawNone,
                                       txeTransferParagraphs::AsCopied);
                     return record;
                 }},
        UndoCase{"CuttingTheSelection", {{3, 8}},
                 [](txeUndoTest& t) { return t.DeleteRecorded(-kTxeUndoInsertDocument); }},
        UndoCase{"ChangingFormats", {{1, 8}}, [](txeUndoTest& t) {
                     const txeMemory record = t.PrepareKind(kTxeUndoFormats);
                     t.Bold(1, 8);
                     // Offset 0 is outside the selection but in the paragraph where it begins, so
                     // the record must cover that paragraph's format too.
                     t.SetLeftIndent(0, 0, 8);
                     return record;
                 }},
        UndoCase{"InsertingCharactersAtTheSelection", {{2, 4}}, [](txeUndoTest& t) {
                     txeUndoArgument argument;
                     // The record is made before the text arrives and is told how many characters
                     // will come. They replace the selected "cd", which the undo has to restore.
                     argument.count = 3;
                     const txeMemory record = txePrepareUndo(t.Handle(), kTxeUndoInsertCharacters, argument);
                     t.Insert("xyz");
                     return record;
                 }},
        UndoCase{"InsertingAnObject", {{9, 9}}, [](txeUndoTest& t) {
                     const txeMemory record = t.PrepareKind(kTxeUndoInsertObject);
                     // No count was given in the argument, yet the undo has to take out both
                     // characters.
                     t.Insert("##");
                     return record;
                 }},
        UndoCase{"InsertingCharactersAtAnOffset", {{0, 0}}, [](txeUndoTest& t) {
                     txeUndoArgument argument;
                     // The place comes from the argument and not from the selection, which stays
                     // at 0 while the text goes in at the start of the indented paragraph.
                     argument.offset = 6;
                     argument.count = 2;
                     const txeMemory record = txePrepareUndo(t.Handle(), kTxeUndoInsertAt, argument);
                     t.Insert("kl", 6);
                     return record;
                 }},
        UndoCase{"DeletingTheSelection", {{5, 11}},
                 [](txeUndoTest& t) { return t.DeleteRecorded(-kTxeUndoInsertCharacters); }}),
    [](const testing::TestParamInfo<UndoCase>& info) { return std::string(info.param.name); });

} // namespace

namespace {

// '~' continues the character before it, as the second byte of a two-byte character does.
std::uint32_t TwoByteClass(txeDocument*, txeRunWalker*, const std::uint8_t* text, std::int32_t, std::int32_t,
                           std::int32_t, std::int32_t index, std::uint32_t mask)
{
    // The mask limits the answer to the bits the caller asked for; all other characters keep the
    // class the fixture gives them.
    return (text[index] == '~' ? 0x3000u | 0x20u : txeFake::ClassOfByte(text[index])) & mask;
}

// Copies the record out, so a test can read its fields without keeping its memory in use.
txeUndoRecord RecordOf(txeMemory record)
{
    txeUndoRecord copy;
    txeGetRecord(record, 0, &copy);
    return copy;
}

TEST_F(txeUndoTest, TypingInARowGrowsOneRecordAndTypingElsewhereStartsItAfresh)
{
    Insert("0123456789");
    txeSetCaretOffset(mHandle, 2);
    const txeMemory record = TypeRecorded("abc");
    EXPECT_EQ(txeUndoKind(record), kTxeUndoTyping);
    // Three keys typed at 2 cover 2 to 5 in a single record.
    EXPECT_EQ(RecordOf(record).firstOffset, 2);
    EXPECT_EQ(RecordOf(record).endOffset, 5);
    txeSetCaretOffset(mHandle, 9);
    // The caret has moved to 9, so this key does not continue the series: the handle stays the
    // same, but the record now covers only 9 to 10.
    EXPECT_EQ(TypeRecorded("d", record), record) << "the record is emptied and used again";
    EXPECT_EQ(RecordOf(record).firstOffset, 9);
    EXPECT_EQ(RecordOf(record).endOffset, 10);
    const txeMemory redo = txePerformUndo(mHandle, record, true, kTxeDrawNone);
    // Only the "d" goes. The earlier "abc" stays, because the record no longer knows of it.
    EXPECT_EQ(Text(), "01abc23456789");
    // The record returned by an undo has the negated kind.
    EXPECT_EQ(txeUndoKind(redo), -kTxeUndoTyping);
    txeDisposeUndo(redo);
    txeDisposeUndo(record);
}

TEST_F(txeUndoTest, BackspacingOverATwoByteCharacterKeepsBothBytesAsOneDeletion)
{
    txeStyleRecord first = Style(0);
    // The first style must have this procedure before the text goes in and is edited, because it
    // is what joins "X" and "~" into one character.
    first.styleProcs.charClass = TwoByteClass;
    txeMemoryUse<txeStyleRecord>(mDocument->styles)[0] = first;
    Insert("aX~b");
    txeSetCaretOffset(mHandle, 3);
    const txeMemory record = TypeRecorded("\x08");
    EXPECT_EQ(Text(), "ab");
    // One backspace at 3 removes both bytes, so the record keeps two characters and ends at 1,
    // where the caret was left.
    EXPECT_EQ(txeGetRecordCount(RecordOf(record).characters), 2);
    EXPECT_EQ(RecordOf(record).endOffset, 1);
    txeDisposeUndo(txePerformUndo(mHandle, record, true, kTxeDrawNone));
    EXPECT_EQ(Text(), "aX~b");
    EXPECT_EQ(Caret(), 3);
    txeDisposeUndo(record);
}

// Sheets 3 and 5 have equal formats but stand for different things, as a script's elements can.
TEST_F(txeUndoTest, SheetsOfEqualFormatsStayApartThroughADeletionItsUndoAndItsRedo)
{
    Insert("ab\rcd\ref");
    for (const std::int32_t id : {3, 5}) {
        // Both sheets are copied from the same paragraph format, so only the id tells them apart.
        txeParRecord sheet = ParOf(0);
        sheet.parStyleSheetId = id;
        sheet.recordFlags = kTxeStoreAsSheet;
        txeAddPar(mDocument, kTxeNewSheetNotice, &sheet);
    }
    const std::vector<std::int32_t> starts{0, 3, 6};
    const std::vector<std::int32_t> given{3, 5, 3};
    for (std::size_t index = 0; index < starts.size(); ++index) {
        txeParRecord values{};
        txeParRecord mask{};
        values.parStyleSheetId = given[index];
        // A mask with all bits set in this one field applies the sheet's id and leaves the other
        // paragraph values alone.
        mask.parStyleSheetId = -1;
        const txeOffsetPair paragraph{starts[index], starts[index]};
        txeSetParInfo(mHandle, &paragraph, &values, &mask, kTxeDrawNone);
    }
    const auto sheets = [&] {
        std::vector<std::int32_t> ids;
        // A paragraph may hold its sheet's id negated, so only the size of the number is compared.
        for (const std::int32_t start : starts)
            ids.push_back(std::abs(ParOf(start).parStyleSheetId));
        return ids;
    };
    ASSERT_EQ(sheets(), given);
    // The first range takes out the middle paragraph whole, the second the first two.
    for (const txeOffsetPair deleted : {txeOffsetPair{3, 6}, txeOffsetPair{0, 6}}) {
        SCOPED_TRACE(deleted.start);
        Select(deleted.start, deleted.end);
        const txeMemory record = DeleteRecorded(kTxeUndoRanges);
        const txeMemory redo = txePerformUndo(mHandle, record, true, kTxeDrawNone);
        EXPECT_EQ(sheets(), given) << "undo";
        const txeMemory again = txePerformUndo(mHandle, redo, true, kTxeDrawNone);
        // In both cases "ef" moves up to where the deletion began, and it must keep its own sheet
        // 3 rather than take that of a removed paragraph.
        EXPECT_EQ(std::abs(ParOf(deleted.start).parStyleSheetId), 3) << "redo";
        const txeMemory last = txePerformUndo(mHandle, again, true, kTxeDrawNone);
        EXPECT_EQ(sheets(), given) << "undo of the redo";
        EXPECT_EQ(Text(), "ab\rcd\ref");
        for (const txeMemory each : {record, redo, again, last})
            txeDisposeUndo(each);
    }
}

// The areas and the layout come back as they were; the text is laid out again.
TEST_F(txeUndoTest, AreaAndLayoutRecordsPutTheirShapesBack)
{
    Insert("abc");
    const txeRect wide{0, 0, 500, 200};
    for (const std::int16_t kind :
         {kTxeUndoPageArea, kTxeUndoVisibleArea, kTxeUndoExclusionArea, kTxeUndoLayout}) {
        // The layout record is tested on the page area, which it has to restore together with the
        // gap.
        const txeMemory shape = kind == kTxeUndoVisibleArea     ? mDocument->visibleArea
                                : kind == kTxeUndoExclusionArea ? mDocument->exclusionArea
                                                                : mDocument->pageArea;
        txeRect before;
        txeShapeBounds(&before, shape);
        const std::int16_t gapBefore = static_cast<std::int16_t>(mDocument->layout.pageGap.v);
        const txeMemory record = PrepareKind(kind);
        txeSetShapeRect(shape, &wide);
        // The bounds are computed in a step of their own after the rectangle is set, and the
        // comparisons below read them.
        txeComputeShapeBounds(shape);
        // The gap is changed for every kind, to show that only the layout record puts it back.
        // After an area record it is still 77.
        mDocument->layout.pageGap.v = 77;
        const txeMemory redo = txePerformUndo(mHandle, record, true, kTxeDrawNone);
        txeRect after;
        txeShapeBounds(&after, shape);
        EXPECT_EQ(after, before) << kind;
        EXPECT_EQ(mDocument->layout.pageGap.v, kind == kTxeUndoLayout ? gapBefore : 77) << kind;
        txeDisposeUndo(txePerformUndo(mHandle, redo, false, kTxeDrawNone));
        txeShapeBounds(&after, shape);
        // The redo brings the changed rectangle back, so the area goes back and forth between the
        // two.
        EXPECT_EQ(after, wide) << kind;
        // Puts area and gap back by hand, so the next kind starts from the same state.
        txeSetShapeRect(shape, &before);
        txeComputeShapeBounds(shape);
        mDocument->layout.pageGap.v = gapBefore;
        txeDisposeUndo(redo);
        txeDisposeUndo(record);
    }
}

} // namespace

namespace {

void FailOnProgress(txeDocument* document, std::int16_t, std::int32_t, std::int32_t)
{
    // Raises an out-of-memory failure from inside the transfer, at the first progress report, when
    // part of the copy may already exist.
    txeThrow(document->globals->memory, kTxeOutOfMemory, 0);
}

TEST_F(txeUndoTest, AFailedCopyLeavesNoDocumentAndNoRecordBehind)
{
    // Copying reports progress only above 24000 characters, so a shorter text would never reach
    // the hook that fails.
    const std::string text(24001, 'a');
    Insert(text);
    mDocument->hooks.ProgressHook = FailOnProgress;
    // Taken once the text is in place, so an equal total later means that all memory the failed
    // copy had claimed was given back.
    const std::int32_t bytes = mMemory.byteTotal;
    const txeOffsetPair all{0, 24001};
    EXPECT_EQ(txeCopyRangeOut(mHandle, &all), kTxeNoMemory);
    EXPECT_EQ(mMemory.byteTotal, bytes);
    Select(0, 24001);
    // Preparing this record copies the selected text as well, so it meets the same failure and
    // must also return no record and keep no memory.
    EXPECT_EQ(PrepareKind(kTxeUndoRanges), kTxeNoMemory);
    EXPECT_EQ(mMemory.byteTotal, bytes);
    EXPECT_EQ(Text().size(), text.size()) << "the text is untouched";
}

} // namespace
