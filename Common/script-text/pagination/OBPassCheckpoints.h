// Where the last pass of a few blocks looked at its last page break, with what it had read of the block by then. A
// pass run again on the same lines decides as it did, so a pass of a block whose lines read up to there still read
// the same may take up the page after that break with the breaks the last pass made, rather than build the block
// afresh without its splits and break every page again.
#pragma once

#include "Common/script-text/pagination/OBBreakWindow.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OBPassCheckpoints {
public:
    struct Checkpoint {
        std::int32_t blockStart = 0;
        // The first line of the page after the last break the pass looked at.
        std::int32_t resume = -1;
        // The first and the last of the block's lines the pass read at that break.
        std::int32_t lastReadFrom = -1;
        std::int32_t readTo = -1;
        // The pass's breaks and splits, in the order made.
        std::vector<std::int32_t> forcedBreaks;
        std::vector<std::int32_t> sentenceBreaks;
        // All the pass read: the characters before readTo, the block's lines through the break candidate after it,
        // and its break candidates from lastReadFrom through readTo.
        std::string characters;
        std::vector<txeLineRecord> lines;
        std::vector<OBBreakWindow::HeadLine> lastRead;
        // The lines are all the block's.
        bool endsBlock = false;
        // The pass moved lines at the last break it looked at.
        bool movedAtLastBreak = false;
    };

    // Keeps the block's checkpoint, with the lines read from the block, in place of any it had.
    void Keep(const txeTextBlock& block, Checkpoint checkpoint);
    void Forget(std::int32_t blockStart);
    // The block's checkpoint when the characters and lines it read stand as they stood and none of the lines before
    // its last break's were built again, from `first` on; its last break's lines are left to the caller to compare.
    const Checkpoint* Standing(const txeTextBlock& block, std::string_view characters, std::int32_t first) const;
    // That checkpoint, taken out; any other of the block's is forgotten.
    std::optional<Checkpoint> Take(const txeTextBlock& block, std::string_view characters, std::int32_t first);

private:
    // The blocks passed last: a pass of one revisits the blocks beside it.
    static constexpr std::size_t kBlocksKept = 4;

    // The index of the checkpoint that stands, the count of them when none does.
    std::size_t StandingIndex(const txeTextBlock& block, std::string_view characters, std::int32_t first) const;

    std::vector<Checkpoint> mCheckpoints;
};
