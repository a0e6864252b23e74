// The page format a document stored with it: a marked block of bytes that older files carry and
// that is kept as it was read.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <vector>

class OBPageFormatState : public OBStreamObject {
public:
    static constexpr std::uint32_t kPageFormatMarker = 65021;

    // Reads nothing unless the frame opens with the marker, a zero flag and a non-zero size;
    // throws "Corrupted file" when the size runs past the frame.
    void Read(OBIStream& stream) override;
    // Writes nothing (an empty frame) unless it holds a page format.
    void Write(OBOStream& stream) const override;

    bool HoldsPageFormat() const { return mMarker == kPageFormatMarker && mFlag == 0 && !mData.empty(); }
    const std::vector<std::uint8_t>& GetData() const { return mData; }

private:
    std::uint32_t mMarker = 0;
    std::uint32_t mFlag = 0;
    std::vector<std::uint8_t> mData;
};
