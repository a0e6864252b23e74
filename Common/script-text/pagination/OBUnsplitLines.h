// The lines the last full build of a few blocks gave, before any pass split them. A block's pass starts from its
// lines unsplit, and a block beside the one typed in is paginated again at every key: with its text as it was, its
// lines unsplit are these, placed again where they now fall, and need not be built again.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class OBUnsplitLines {
public:
    // Keeps the block's lines as they stand, just built in full for the characters given, in place of any it had.
    void Keep(const txeTextBlock& block, std::string_view characters);
    // The block or one it overlaps, or one with its text, was laid out again: what was kept of it may no longer be
    // what a build gives.
    void Forget(const txeTextBlock& block);
    // The lines kept for the block, still its own text over the same range and with the characters given; null when
    // none are.
    const std::vector<txeLineRecord>* Of(const txeTextBlock& block, std::string_view characters) const;

private:
    // The blocks built last: the one typed in, and the ones beside it that its pass revisits.
    static constexpr std::size_t kBlocksKept = 4;

    struct Lines {
        std::int32_t start = 0;
        std::int32_t end = 0;
        txeMemory text = kTxeNoMemory;
        std::string characters;
        std::vector<txeLineRecord> records;
    };

    // Whether the lines were kept of the block, of one it overlaps, or of one with its text.
    static bool KeptOf(const Lines& lines, const txeTextBlock& block);

    std::vector<Lines> mLines;
};
