// The lines the last full build of a few blocks gave, before any pass split them. A block's pass starts from its
// lines unsplit, and a block beside the one typed in is paginated again at every key: with its text as it was, its
// lines unsplit are these, placed again where they now fall, and need not be built again. The block typed in, its
// text changed by one key since, takes its lines unsplit from these and the key's place rather than a full build.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class OBUnsplitLines {
public:
    // Where a block's lines were built: below the line above, in the page area's rectangles.
    struct Place {
        txeLineRecord lineAbove{};
        std::vector<txeRect> area;
    };
    // Lines kept of a block whose text one insertion or deletion changed since, and where they were built: the
    // change's absolute offset and length (negative for a deletion), and the range the edit's own layout built again.
    struct Edited {
        std::vector<txeLineRecord> records;
        Place place;
        std::int32_t offset = 0;
        std::int32_t lengthChange = 0;
        std::int32_t rebuiltStart = 0;
        std::int32_t rebuiltEnd = 0;
    };

    // Keeps the block's lines as they stand, just built in full for the characters given in the place given, in
    // place of any it had.
    void Keep(const txeTextBlock& block, std::string_view characters, Place place);
    // The block or one it overlaps, or one with its text, was laid out again: what was kept of it may no longer be
    // what a build gives.
    void Forget(const txeTextBlock& block);
    // The lines kept for the block, still its own text over the same range and with the characters given; null when
    // none are.
    const std::vector<txeLineRecord>* Of(const txeTextBlock& block, std::string_view characters) const;
    // The block was laid out again from its changed lines, over the range given: what was kept of it is set aside
    // for the pass that follows at once, in place of anything set aside before.
    void SetAside(const txeTextBlock& block, std::int32_t rebuiltStart, std::int32_t rebuiltEnd);
    void DropAside();
    // The lines set aside for the block, when its text, given, differs from theirs by one insertion or deletion;
    // nothing is set aside after.
    std::optional<Edited> TakeAside(const txeTextBlock& block, std::string_view characters);

private:
    // The blocks built last: the one typed in, and the ones beside it that its pass revisits.
    static constexpr std::size_t kBlocksKept = 4;

    struct Lines {
        std::int32_t start = 0;
        std::int32_t end = 0;
        txeMemory text = kTxeNoMemory;
        std::string characters;
        Place place;
        std::vector<txeLineRecord> records;
    };
    struct Aside {
        Lines lines;
        std::int32_t rebuiltStart = 0;
        std::int32_t rebuiltEnd = 0;
    };

    // Whether the lines were kept of the block, of one it overlaps, or of one with its text.
    static bool KeptOf(const Lines& lines, const txeTextBlock& block);

    std::vector<Lines> mLines;
    std::optional<Aside> mAside;
};
