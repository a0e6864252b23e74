// A stored object this program does not interpret yet: the bytes of its frame are kept as read and written back
// unchanged.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <vector>

class OBKeptStreamObject : public OBStreamObject {
public:
    // The body written until something is read: what an empty object of its kind stores.
    explicit OBKeptStreamObject(std::vector<std::uint8_t> emptyBody = {}) : mBytes(std::move(emptyBody)) {}

    // The whole rest of the open frame.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::vector<std::uint8_t>& GetBytes() const { return mBytes; }

    // The body of a kept list that holds nothing: its count, 0.
    static std::vector<std::uint8_t> EmptyVectorBody() { return {0, 0, 0, 0}; }

private:
    std::vector<std::uint8_t> mBytes;
};
