/*
 * Holds the line records of up to four blocks and gives them back only while range, text memory
 * and characters all agree. An edited block takes a second route: SetAside moves its entry from
 * the list into a single slot, and TakeAside empties that slot, returning the records only if one
 * insertion or deletion explains the new characters. Dropping entries uses a much looser match
 * than reusing them, so a doubtful entry is lost rather than wrongly matched.
 */
#include "Common/script-text/pagination/OBUnsplitLines.h"

#include "text-engine/txeMemory.h"

#include <algorithm>
#include <utility>

namespace {

// Where the one insertion or deletion that makes the text after of the text before starts; none when they are alike
// or differ otherwise.
std::optional<std::int32_t> SingleEditAt(std::string_view before, std::string_view after)
{
    const std::string_view shorter = before.size() < after.size() ? before : after;
    const std::string_view longer = before.size() < after.size() ? after : before;
    if (shorter.size() == longer.size())
        return std::nullopt;
    const auto prefix = static_cast<std::size_t>(
        std::mismatch(shorter.begin(), shorter.end(), longer.begin()).first - shorter.begin());
    // What follows the common prefix must also end the longer text: "abcd" and "abXcd" share 2
    // characters and then "cd", so the edit is at 2. Within a run of equal characters the last
    // possible place is reported: "aa" to "aaa" gives 2.
    if (shorter.substr(prefix) != longer.substr(prefix + longer.size() - shorter.size()))
        return std::nullopt;
    return static_cast<std::int32_t>(prefix);
}

} // namespace

// Equal starts are tested apart from the overlap because an empty range overlaps nothing: lines
// kept for 5 to 5 fail the overlap with a block at 5 to 9.
bool OBUnsplitLines::KeptOf(const Lines& lines, const txeTextBlock& block)
{
    return lines.text == block.text || (lines.start < block.end && block.start < lines.end) ||
           lines.start == block.start;
}

void OBUnsplitLines::Keep(const txeTextBlock& block, std::string_view characters, Place place)
{
    // The room of what was kept of the block is used again: the block typed in is built in full at every key.
    Lines kept;
    const auto own = std::find_if(mLines.begin(), mLines.end(), [&](const Lines& lines) { return KeptOf(lines, block); });
    if (own != mLines.end())
        kept = std::move(*own);
    // The entry just moved from is still in the list and must go. Doing so before the count is
    // checked means a block kept again does not push out another block's lines; otherwise the
    // front entry, the oldest, makes way.
    Forget(block);
    if (mLines.size() == kBlocksKept)
        mLines.erase(mLines.begin());
    kept.start = block.start;
    kept.end = block.end;
    kept.text = block.text;
    kept.characters.assign(characters);
    kept.place = std::move(place);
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
        // The characters are compared too, since the same text memory over the same range may hold
        // different text of equal length.
        return lines.start == block.start && lines.end == block.end && lines.text == block.text &&
               lines.characters == characters;
    });
    return found != mLines.end() ? &found->records : nullptr;
}

void OBUnsplitLines::SetAside(const txeTextBlock& block, std::int32_t rebuiltStart, std::int32_t rebuiltEnd)
{
    mAside.reset();
    // The end is left out of the match, as the edit has normally changed it.
    const auto own = std::find_if(mLines.begin(), mLines.end(), [&](const Lines& lines) {
        return lines.start == block.start && lines.text == block.text;
    });
    if (own != mLines.end())
        mAside = Aside{std::move(*own), rebuiltStart, rebuiltEnd};
    Forget(block);
}

void OBUnsplitLines::DropAside()
{
    mAside.reset();
}

std::optional<OBUnsplitLines::Edited> OBUnsplitLines::TakeAside(const txeTextBlock& block,
                                                                std::string_view characters)
{
    // The slot is emptied before any test, so lines refused here cannot be taken by a later pass.
    std::optional<Aside> aside = std::exchange(mAside, std::nullopt);
    if (!aside || aside->lines.start != block.start || aside->lines.text != block.text)
        return std::nullopt;
    const std::optional<std::int32_t> at = SingleEditAt(aside->lines.characters, characters);
    if (!at)
        return std::nullopt;
    const auto lengthChange =
        static_cast<std::int32_t>(characters.size()) - static_cast<std::int32_t>(aside->lines.characters.size());
    // The offset becomes absolute here: an edit 7 characters into a block starting at 100 is at
    // 107.
    return Edited{std::move(aside->lines.records), std::move(aside->lines.place), block.start + *at, lengthChange,
                  aside->rebuiltStart, aside->rebuiltEnd};
}
