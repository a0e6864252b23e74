#include "Common/script-text/pagination/OBPassCheckpoints.h"

#include "Common/script-text/pagination/OBBreakWindow.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <span>

namespace {

// What a pass reads of a line: where it starts, its flags, and the page it stands on.
bool ReadsAlike(const txeLineRecord& one, const txeLineRecord& other)
{
    return one.start == other.start && one.flags == other.flags && one.shapeIndex == other.shapeIndex;
}

bool SameLine(const txeLineRecord& one, const txeLineRecord& other)
{
    return ReadsAlike(one, other) && one.tabValue == other.tabValue && one.baseline == other.baseline &&
           one.bounds == other.bounds;
}

} // namespace

void OBPassCheckpoints::Keep(const txeTextBlock& block, Checkpoint checkpoint)
{
    Forget(block.start);
    const auto count = static_cast<std::size_t>(txeGetRecordCount(block.lineRecords));
    const txeMemoryUse<txeLineRecord> records(block.lineRecords);
    const std::span<const txeLineRecord> lines(records.get(), count);
    const auto read = std::find_if(lines.begin(), lines.end(), [&](const txeLineRecord& line) {
        return line.flags == kTxeEndRecordFlags || block.start + line.start > checkpoint.readTo;
    });
    // The window looks at the break candidate after the last line it holds to learn that it stands on a later page,
    // or finds the block's lines end.
    const auto peeked = std::find_if(read, lines.end(), OBBreakWindow::IsBreakCandidate);
    checkpoint.endsBlock = peeked == lines.end();
    const auto through = checkpoint.endsBlock ? std::find_if(read, lines.end(), [](const txeLineRecord& line) {
        return line.flags == kTxeEndRecordFlags;
    }) : peeked + 1;
    checkpoint.blockStart = block.start;
    checkpoint.lines.assign(lines.begin(), through);
    if (mCheckpoints.size() == kBlocksKept)
        mCheckpoints.erase(mCheckpoints.begin());
    mCheckpoints.push_back(std::move(checkpoint));
}

void OBPassCheckpoints::Forget(std::int32_t blockStart)
{
    std::erase_if(mCheckpoints, [&](const Checkpoint& checkpoint) { return checkpoint.blockStart == blockStart; });
}

std::size_t OBPassCheckpoints::StandingIndex(const txeTextBlock& block, std::string_view characters,
                                             std::int32_t first) const
{
    const auto found = std::find_if(mCheckpoints.begin(), mCheckpoints.end(),
                                    [&](const Checkpoint& checkpoint) { return checkpoint.blockStart == block.start; });
    const auto none = mCheckpoints.size();
    if (found == mCheckpoints.end() || first < found->lastReadFrom || !characters.starts_with(found->characters))
        return none;
    const std::size_t stored = found->lines.size();
    if (static_cast<std::size_t>(txeGetRecordCount(block.lineRecords)) < stored + (found->endsBlock ? 1 : 0))
        return none;
    const txeMemoryUse<txeLineRecord> records(block.lineRecords);
    // Lines built again and placed where they fall read as they read, unless the last break the pass looked at moved
    // them from where they fell: there only lines as tall as they were fall where they fell.
    const auto kept = [&](const txeLineRecord& line) { return block.start + line.start < first; };
    for (std::size_t index = 0; index < stored; ++index) {
        const txeLineRecord& line = records[static_cast<std::int32_t>(index)];
        const bool alike = kept(line) || found->movedAtLastBreak ? SameLine(found->lines[index], line)
                                                                : ReadsAlike(found->lines[index], line);
        if (!alike)
            return none;
    }
    if (found->endsBlock && records[static_cast<std::int32_t>(stored)].flags != kTxeEndRecordFlags)
        return none;
    return static_cast<std::size_t>(found - mCheckpoints.begin());
}

const OBPassCheckpoints::Checkpoint* OBPassCheckpoints::Standing(const txeTextBlock& block,
                                                                 std::string_view characters,
                                                                 std::int32_t first) const
{
    const std::size_t index = StandingIndex(block, characters, first);
    return index < mCheckpoints.size() ? &mCheckpoints[index] : nullptr;
}

std::optional<OBPassCheckpoints::Checkpoint> OBPassCheckpoints::Take(const txeTextBlock& block,
                                                                     std::string_view characters, std::int32_t first)
{
    const std::size_t index = StandingIndex(block, characters, first);
    std::optional<Checkpoint> taken;
    if (index < mCheckpoints.size())
        taken = std::move(mCheckpoints[index]);
    Forget(block.start);
    return taken;
}
