// Builds the bytes a binary stream holds, field by field, for tests that pin a stored form.
#pragma once

#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "tests/Core/Common/streams/StreamTestSupport.h"

#include <cstdint>
#include <string>
#include <vector>

// Each call appends to mBytes and returns the object, so a chain of calls reads in the order of
// the stored fields.
class ElementBytes {
public:
    ElementBytes& Long(std::int32_t value)
    {
        // Most significant byte first: 500 becomes 00 00 01 F4. The cast to unsigned keeps the bit
        // pattern of a negative value, so -1 gives four FF bytes.
        for (int shift = 24; shift >= 0; shift -= 8)
            mBytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> shift));
        return *this;
    }
    ElementBytes& Bool(bool value)
    {
        // A flag takes two bytes, the value in the second: true is 00 01.
        mBytes.push_back(0);
        mBytes.push_back(value ? 1 : 0);
        return *this;
    }
    ElementBytes& String(const std::string& text)
    {
        // The length counts bytes and no terminator follows: "Ab" becomes 00 00 00 02 41 62.
        Long(static_cast<std::int32_t>(text.size()));
        mBytes.insert(mBytes.end(), text.begin(), text.end());
        return *this;
    }
    // The body's length, then the body.
    ElementBytes& Frame(const ElementBytes& body)
    {
        Long(static_cast<std::int32_t>(body.mBytes.size()));
        mBytes.insert(mBytes.end(), body.mBytes.begin(), body.mBytes.end());
        return *this;
    }

    const std::vector<std::uint8_t>& Get() const { return mBytes; }

    OBMemObject ToMemory() const { return MemoryOf(mBytes); }

private:
    std::vector<std::uint8_t> mBytes;
};

// Everything a stream object writes.
template <class Object> std::vector<std::uint8_t> WrittenBytes(const Object& object)
{
    OBMemObject memory;
    {
        // The inner block destroys the stream before the memory is read.
        OBOStream stream(memory);
        object.Write(stream);
    }
    return BytesOf(memory);
}
