#include "Common/script-text/pagination/OBUnsplitLines.h"

#include "text-engine/txeRedisplay.h"

#include <algorithm>

void OBUnsplitLines::Keep(const txeTextBlock& block, std::string_view characters)
{
    Forget(block);
    if (mLines.size() == kBlocksKept)
        mLines.erase(mLines.begin());
    mLines.push_back({block.start, block.end, block.text, std::string(characters), txeLineRecordsOf(block)});
}

void OBUnsplitLines::Forget(const txeTextBlock& block)
{
    std::erase_if(mLines, [&](const Lines& lines) {
        return lines.text == block.text || (lines.start < block.end && block.start < lines.end) ||
               lines.start == block.start;
    });
}

const std::vector<txeLineRecord>* OBUnsplitLines::Of(const txeTextBlock& block, std::string_view characters) const
{
    const auto found = std::find_if(mLines.begin(), mLines.end(), [&](const Lines& lines) {
        return lines.start == block.start && lines.end == block.end && lines.text == block.text &&
               lines.characters == characters;
    });
    return found != mLines.end() ? &found->records : nullptr;
}
