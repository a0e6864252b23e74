// Writes a binary document: the stream header, then one record per object, with the records of
// identified objects chained from the header so that a reader can fetch one by its identifier.
#pragma once

#include "Core/Common/streams/OBOStream.h"

#include <cstdint>

class OBODataStream : public OBOStream {
public:
    // Starts with the header of an ordinary document.
    explicit OBODataStream(OBMemObject& memory);
    explicit OBODataStream(OBFileStream& file);

    // Empties the store and writes the header of an ordinary document.
    void Reset() override;
    // Empties the store and writes the header of a locked document.
    void Clear() override;
    void WriteObject(const OBStreamObject& object) override;

private:
    void WriteHeader(std::uint32_t magic);

    // Where the offset of the next identified record is to be patched in.
    std::int32_t mLastLink = -1;
};
