/*
 * Copies a text's characters and runs out of the engine once, then cuts the style runs at
 * paragraph bounds. The constructor does the cutting: it moves through paragraphs and runs
 * together in text order and puts the clipped runs in one flat list, where each paragraph keeps
 * the position of its first run and a count. RunsOf and Characters then hand out views into this
 * object's own storage. FormatOf still asks the text, but keeps the answers that paragraphs can
 * share.
 */
#include "TxeText/Common/paragraphs/OBTxeParagraphRuns.h"

#include "Core/Common/text-services/OBNestedRangeSpec.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeDocument.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txeMemory.h"

namespace {

// The runs of the array without its closing entry, and the embedded objects' style records.
struct EngineRuns {
    std::vector<txeRun> style;
    std::vector<txeRun> paragraph;
    std::vector<bool> embeddedStyles;
};

std::vector<txeRun> RunsOf(txeMemory array)
{
    // An array without entries gives -1 here, which is raised to 0 below so that the copy's end
    // never precedes its start.
    const std::int32_t count = txeGetRecordCount(array) - 1;
    const txeMemoryUse<txeRun> runs(array);
    return {runs.get(), runs.get() + std::max(count, 0)};
}

EngineRuns ReadRuns(txeMemory handle)
{
    const txeMemoryUse<txeDocument> document(handle);
    EngineRuns runs{RunsOf(document->styleRuns), RunsOf(document->paragraphRuns), {}};
    const std::int32_t styles = txeGetRecordCount(document->styles);
    const txeMemoryUse<txeStyleRecord> records(document->styles);
    for (std::int32_t index = 0; index < styles; ++index)
        runs.embeddedStyles.push_back(records[index].refWords[kTxeEmbedReferenceWord] != 0);
    return runs;
}

// The entry of the run holding the offset, searched on from the entry given.
std::size_t RunHolding(const std::vector<txeRun>& runs, std::size_t from, std::int32_t offset)
{
    // The search only moves forward, so an earlier result may be passed in only when the offsets
    // do not go back.
    while (from + 1 < runs.size() && runs[from + 1].runStart <= offset)
        ++from;
    return from;
}

// The number of runs from the entry on that start before the end, the entry's own counted.
std::size_t RunsBefore(const std::vector<txeRun>& runs, std::size_t entry, std::int32_t end)
{
    std::size_t count = 1;
    while (entry + count < runs.size() && runs[entry + count].runStart < end)
        ++count;
    return count;
}

} // namespace

OBTxeParagraphRuns::OBTxeParagraphRuns(OBTxeText& text)
    : mText(text), mCharacters(text.GetText(OBRangeSpec(0, text.TextLength()), false, false))
{
    const EngineRuns runs = ReadRuns(text.EngineDocument());
    const std::vector<txeOffsetPair> paragraphs = txeParagraphBoundsList(text.EngineDocument());
    mParagraphs.reserve(paragraphs.size());
    // A run that crosses a paragraph mark counts once in each paragraph.
    mRuns.reserve(runs.style.size() + paragraphs.size());
    std::size_t style = 0;
    std::size_t format = 0;
    for (const txeOffsetPair bounds : paragraphs) {
        Paragraph paragraph;
        paragraph.range = {bounds.start, bounds.end};
        paragraph.withoutMark = OBParagraphRangeSpec::WithoutMark(text, paragraph.range);
        if (!runs.paragraph.empty()) {
            format = RunHolding(runs.paragraph, format, bounds.start);
            paragraph.formatIndex = runs.paragraph[format].runIndex;
            // A count of one means that no other paragraph run starts before the paragraph's end,
            // its mark included.
            paragraph.oneFormat = RunsBefore(runs.paragraph, format, bounds.end) == 1;
        }
        paragraph.firstRun = mRuns.size();
        const OBGenericRange<int> clip = paragraph.withoutMark;
        if (!clip.IsEmpty() && !runs.style.empty()) {
            // The entry stays at the run holding this paragraph's start, not at its last run; the
            // next search moves on from there.
            style = RunHolding(runs.style, style, clip.mStart);
            const std::size_t count = RunsBefore(runs.style, style, clip.mEnd);
            for (std::size_t entry = style; entry < style + count; ++entry) {
                // The last run has no entry after it, as the closing one was left out, so it is
                // taken to reach the clip's end.
                const std::int32_t next = entry + 1 < runs.style.size() ? runs.style[entry + 1].runStart : clip.mEnd;
                const std::uint16_t index = runs.style[entry].runIndex;
                // With runs starting at 0, 5 and 12 and a clip of {3, 10}, the entries at 0 and 5
                // give {3, 5} and {5, 10}.
                mRuns.push_back({{std::max(runs.style[entry].runStart, clip.mStart), std::min(next, clip.mEnd)},
                                 index,
                                 index < runs.embeddedStyles.size() && runs.embeddedStyles[index]});
            }
        }
        paragraph.runCount = mRuns.size() - paragraph.firstRun;
        mParagraphs.push_back(paragraph);
    }
}

std::span<const OBTxeParagraphRuns::StyleRun> OBTxeParagraphRuns::RunsOf(const Paragraph& paragraph) const
{
    return std::span<const StyleRun>(mRuns).subspan(paragraph.firstRun, paragraph.runCount);
}

std::string_view OBTxeParagraphRuns::Characters(const OBGenericRange<int>& range) const
{
    return std::string_view(mCharacters).substr(static_cast<std::size_t>(range.mStart),
                                                static_cast<std::size_t>(range.mEnd - range.mStart));
}

OBParagraphDesc OBTxeParagraphRuns::FormatOf(const Paragraph& paragraph)
{
    // A paragraph whose record changes midway is not described by the key below, so its answer is
    // not kept. The count check also keeps front() from being called on an empty span.
    const OBRangeSpec range(paragraph.withoutMark);
    // An empty paragraph may take its style from the caret.
    if (!paragraph.oneFormat || paragraph.runCount == 0)
        return mText.GetParagraphDesc(range);
    // The parts cannot overlap: the 16-bit style index, shifted by one, ends at bit 16, well below
    // the paragraph record at bit 32. Record 2 with style 5 throughout gives (2 << 32) + 11; with
    // further runs after style 5 it gives (2 << 32) + 10.
    const std::uint64_t key = (std::uint64_t{paragraph.formatIndex} << 32) |
                              (std::uint64_t{RunsOf(paragraph).front().styleIndex} << 1) |
                              (paragraph.runCount == 1 ? 1 : 0);
    const auto found = mFormats.find(key);
    if (found != mFormats.end())
        return found->second;
    return mFormats.emplace(key, mText.GetParagraphDesc(range)).first->second;
}
