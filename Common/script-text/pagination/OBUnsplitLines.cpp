#include "Common/script-text/pagination/OBUnsplitLines.h"

#include "text-engine/txeMemory.h"

#include <algorithm>
#include <utility>

bool OBUnsplitLines::KeptOf(const Lines& lines, const txeTextBlock& block)
{
    return lines.text == block.text || (lines.start < block.end && block.start < lines.end) ||
           lines.start == block.start;
}

void OBUnsplitLines::Keep(const txeTextBlock& block, std::string_view characters)
{
    // The room of what was kept of the block is used again: the block typed in is built in full at every key.
    Lines kept;
    const auto own = std::find_if(mLines.begin(), mLines.end(), [&](const Lines& lines) { return KeptOf(lines, block); });
    if (own != mLines.end())
        kept = std::move(*own);
    Forget(block);
    if (mLines.size() == kBlocksKept)
        mLines.erase(mLines.begin());
    kept.start = block.start;
    kept.end = block.end;
    kept.text = block.text;
    kept.characters.assign(characters);
    const txeMemoryUse<txeLineRecord> records(block.lineRecords);
    kept.records.assign(records.get(), records.get() + txeGetRecordCount(block.lineRecords));
    mLines.push_back(std::move(kept));
}

void OBUnsplitLines::Forget(const txeTextBlock& block)
{
    std::erase_if(mLines, [&](const Lines& lines) { return KeptOf(lines, block); });
}

const std::vector<txeLineRecord>* OBUnsplitLines::Of(const txeTextBlock& block, std::string_view characters) const
{
    const auto found = std::find_if(mLines.begin(), mLines.end(), [&](const Lines& lines) {
        return lines.start == block.start && lines.end == block.end && lines.text == block.text &&
               lines.characters == characters;
    });
    return found != mLines.end() ? &found->records : nullptr;
}
