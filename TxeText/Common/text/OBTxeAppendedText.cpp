/*
 * Collects formatted paragraphs and puts them into the engine document in bulk. LearnLastParagraph
 * reads the formats of a paragraph already in the document, and Append can then queue more text in
 * those formats. Flush resolves the queued records to indexes and inserts everything in one call
 * between the text's two notifications. mEnd describes the end of the text as it will be once the
 * queue is in, so it can run ahead of the document.
 */
#include "TxeText/Common/text/OBTxeAppendedText.h"

#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeFormatRecords.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeRuns.h"
#include "text-engine/txeTransfer.h"

#include <map>
#include <utility>

namespace {

// Content or format changed, as the text's listener is told.
constexpr std::uint32_t kChanged = 1;
// What is appended goes in once it reaches this size, so that a long text is never held twice over.
constexpr std::size_t kMostPendingBytes = 64 * 1024;

txeStyleRecord StyleAt(txeDocument* document, std::int32_t offset)
{
    // Copied out before the memory it lies in is released.
    const txeStyleRecord style = *txeStyleAt(document, offset);
    txeUnuseMemory(document->styles);
    return style;
}

txeParRecord ParAt(txeDocument* document, std::int32_t offset)
{
    const txeParRecord paragraph = *txeParAt(document, offset);
    txeUnuseMemory(document->paragraphs);
    return paragraph;
}

bool InOneStyleRun(txeDocument* document, std::int32_t start, std::int32_t end)
{
    const txeRun* run = txeStyleRunAt(document, start, nullptr);
    // The next run must start at or after the end: with runs at 0 and 10, the range 4 to 10 is in
    // one run and 4 to 11 is not. This relies on an entry following even the last run.
    const bool one = run[1].runStart >= end;
    txeUnuseMemory(document->styleRuns);
    return one;
}

// Neighbours of one record are one run: the engine would merge them one by one.
void AddRun(std::vector<txeRun>& runs, std::int32_t start, std::uint16_t index)
{
    if (runs.empty() || runs.back().runIndex != index)
        runs.push_back({start, index, 0});
}

// The runs with their records' indexes. Records are found by what they hold: an index taken when they were learnt
// may have moved since.
template <class Record>
std::vector<txeRun> IndexedRuns(txeDocument* document,
                                const std::vector<std::pair<std::int32_t, const Record*>>& runs,
                                std::uint16_t (*add)(txeDocument*, std::int32_t, Record*))
{
    std::vector<txeRun> indexed;
    std::map<const Record*, std::uint16_t> indexes;
    for (const auto& [start, record] : runs) {
        // Keyed by address, so a record shared by many runs is added to the document once per
        // flush.
        auto [found, added] = indexes.try_emplace(record, 0);
        if (added) {
            Record copy = *record;
            found->second = add(document, kTxeSetRecordNotice, &copy);
        }
        AddRun(indexed, start, found->second);
    }
    return indexed;
}

} // namespace

// The characters appended and the records of their runs, which stay the formats' until the flush.
struct OBTxeAppendedText::Pending {
    std::vector<std::uint8_t> bytes;
    // Each mark and each piece, as the editing operations would insert them.
    std::vector<std::int32_t> pieceLengths;
    // Offsets count from the start of the queued bytes, not of the document. The records are only
    // pointed to, so the formats given to Append must stay alive and in place until the flush.
    std::vector<std::pair<std::int32_t, const txeStyleRecord*>> styleRuns;
    std::vector<std::pair<std::int32_t, const txeParRecord*>> parRuns;
};

bool OBTxeAppendedText::EndState::operator==(const EndState& other) const
{
    return txeRecordsEqual(style, other.style) && txeRecordsEqual(paragraph, other.paragraph) &&
           txeRecordsEqual(insertion, other.insertion);
}

OBTxeAppendedText::OBTxeAppendedText(OBTxeText& text) : mText(text), mPending(std::make_unique<Pending>())
{
    ReadEndOfText();
}

OBTxeAppendedText::~OBTxeAppendedText() = default;

// Queues a paragraph mark and then the pieces. With an empty queue, "ab" and "cde" give the
// lengths 1, 2, 3, style runs at 0, 1 and 3, and a paragraph run at 1. The formats need a piece
// style for each piece.
void OBTxeAppendedText::Append(const Formats& formats, std::span<const std::string> pieces)
{
    Pending& pending = *mPending;
    auto offset = static_cast<std::int32_t>(pending.bytes.size());
    pending.styleRuns.emplace_back(offset, &formats.mark);
    pending.bytes.push_back('\r');
    pending.pieceLengths.push_back(1);
    ++offset;
    // The paragraph run starts after the mark, because the mark still belongs to the paragraph
    // before.
    pending.parRuns.emplace_back(offset, &formats.paragraph);
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        pending.styleRuns.emplace_back(offset, &formats.pieces[index]);
        pending.bytes.insert(pending.bytes.end(), pieces[index].begin(), pieces[index].end());
        pending.pieceLengths.push_back(static_cast<std::int32_t>(pieces[index].size()));
        offset += static_cast<std::int32_t>(pieces[index].size());
    }
    mEnd = formats.after;
    if (pending.bytes.size() >= kMostPendingBytes)
        Flush();
}

void OBTxeAppendedText::Flush()
{
    if (mPending->bytes.empty())
        return;
    // The queue is replaced before the text is told of the change, so a flush reached from that
    // notification would not insert the same bytes again.
    const std::unique_ptr<Pending> pending = std::exchange(mPending, std::make_unique<Pending>());
    mText.NotifyWillChange();
    std::vector<txeRun> styleRuns;
    std::vector<txeRun> parRuns;
    {
        // The use of the document's memory ends with this block, before the append changes the
        // document.
        txeMemoryUse<txeDocument> document(mText.EngineDocument());
        styleRuns = IndexedRuns(document.get(), pending->styleRuns, txeAddStyle);
        parRuns = IndexedRuns(document.get(), pending->parRuns, txeAddPar);
    }
    txeAppendFormatted(mText.EngineDocument(), pending->bytes, pending->pieceLengths, styleRuns, parRuns);
    // Puts back the style that typing at the end would take, as the last queued formats describe
    // it.
    txeSetInsertionStyle(mText.EngineDocument(), &mEnd->insertion, nullptr);
    mText.NotifyChanged(kChanged, false);
}

OBTxeAppendedText::EndState OBTxeAppendedText::ReadEnd() const
{
    txeMemoryUse<txeDocument> document(mText.EngineDocument());
    EndState end;
    // Needs a text that is not empty, which ReadEndOfText checks first.
    end.style = StyleAt(document.get(), document->textSize - 1);
    end.paragraph = ParAt(document.get(), document->textSize);
    txeGetRecord(document->styles, document->insertionStyle, &end.insertion);
    return end;
}

void OBTxeAppendedText::ReadEndOfText()
{
    mEnd.reset();
    const bool empty = mText.TextLength() == 0;
    bool typesInStyle = false;
    {
        txeMemoryUse<txeDocument> document(mText.EngineDocument());
        // Without an insertion style mEnd stays empty, and nothing can be learnt from this end.
        typesInStyle = document->insertionStyle != kTxeNoRecord;
    }
    if (!empty && typesInStyle)
        mEnd = ReadEnd();
}

// Takes the offset of the paragraph's mark and the lengths of its pieces. For "abc" and "def" with
// the mark at 3 and one length of 3, it checks the formats at 2 and 3 against the earlier end,
// reads the mark's style at 3 and the paragraph at 4, and ends at 7, the text's size. Nothing is
// returned when the formats cannot be repeated.
std::optional<OBTxeAppendedText::Formats> OBTxeAppendedText::LearnLastParagraph(
    const std::optional<EndState>& before, std::int32_t markStart, const std::vector<std::int32_t>& pieceLengths)
{
    // Comes before the checks, so mEnd is up to date even when nothing is learnt.
    ReadEndOfText();
    if (!before || !mEnd || markStart < 1)
        return std::nullopt;
    txeMemoryUse<txeDocument> document(mText.EngineDocument());
    // The paragraph before must be as it was: its records are not the learnt paragraph's to change.
    if (!txeRecordsEqual(StyleAt(document.get(), markStart - 1), before->style) ||
        !txeRecordsEqual(ParAt(document.get(), markStart), before->paragraph))
        return std::nullopt;
    Formats formats{*before, StyleAt(document.get(), markStart), {}, ParAt(document.get(), markStart + 1), *mEnd};
    std::int32_t offset = markStart + 1;
    for (const std::int32_t length : pieceLengths) {
        // A piece is described by a single style record, so mixed styles within it cannot be
        // learnt.
        if (!InOneStyleRun(document.get(), offset, offset + length))
            return std::nullopt;
        formats.pieces.push_back(StyleAt(document.get(), offset));
        offset += length;
    }
    // The pieces must reach exactly to the end of the text, or the lengths do not describe its
    // last paragraph.
    if (offset != document->textSize)
        return std::nullopt;
    return formats;
}
