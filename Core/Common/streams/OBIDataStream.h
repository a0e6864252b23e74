// Reads a binary document: the stream header, then records that carry the offset of the next
// identified record and an object identifier in front of each object frame.
#pragma once

#include "Core/Common/streams/OBIStream.h"

#include <cstdint>
#include <optional>

class OBIDataStream : public OBIStream {
public:
    // Starts rewound: positioned after the header.
    explicit OBIDataStream(OBMemObject& memory);
    explicit OBIDataStream(OBFileStream& file);

    void Rewind() override;
    // Reads the record words (discarded), then the frame.
    void ReadObject(OBStreamObject& object) override;
    // Whether the header at offset 0 opens with either magic number; leaves the stream rewound.
    [[nodiscard]] virtual bool IsDataStream();
    [[nodiscard]] virtual bool IsLocked();
    // Accepts a header at offset 0 or behind a 128-byte block; on success the stream is
    // positioned after the header, otherwise rewound.
    [[nodiscard]] virtual bool OpenHeader();

    // Reads the identified record into the object; false, and the object untouched, when no
    // record carries the identifier.
    [[nodiscard]] bool FindObject(OBStreamObject& object, std::int32_t id);

private:
    // The magic number of a whole header at the offset, read with the stream at the top level.
    std::optional<std::uint32_t> MagicAt(std::int32_t offset);

    std::int32_t mFirstRecord = -1;
};
