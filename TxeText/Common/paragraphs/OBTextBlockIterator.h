// Walks the characters of a range of a text block by block, without copying them.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "text-engine/txeRecords.h"

#include <cstdint>
#include <optional>
#include <string_view>

class OBRangeSpec;
class OBTxeText;

class OBTextBlockIterator {
public:
    // The characters of one block that lie in the range, and the offset of the first. Good until the next step.
    struct Piece {
        std::int32_t start;
        std::string_view characters;
    };

    OBTextBlockIterator(OBTxeText& text, const OBRangeSpec& spec);
    OBTextBlockIterator(const OBTextBlockIterator&) = delete;
    OBTextBlockIterator& operator=(const OBTextBlockIterator&) = delete;
    ~OBTextBlockIterator() { Release(); }

    // The next block's part of the range; none once past its end.
    std::optional<Piece> Next();
    // Ends the use of the current block.
    void Release();

private:
    txeMemory mDocument;
    OBGenericRange<int> mRange;
    std::int32_t mOffset;
    txeMemory mBlockText = kTxeNoMemory;
};
