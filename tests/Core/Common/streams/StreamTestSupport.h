// Helpers for the stream tests: byte lists in and out of memory buffers, and small stream objects.
#pragma once

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using Bytes = std::vector<std::uint8_t>;

inline Bytes BytesOf(const OBMemObject& memory)
{
    return Bytes(memory.GetData(), memory.GetData() + memory.GetSize());
}

inline OBMemObject MemoryOf(const Bytes& bytes)
{
    OBMemObject memory;
    memory.Write(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    memory.SetPosition(0);
    return memory;
}

// Two numbers; readers may be told to read fewer or more fields than the writer wrote.
class TestRecord : public OBStreamObject {
public:
    explicit TestRecord(std::int32_t first = 0, std::int32_t second = 0, int fieldsToRead = 2)
        : mFirst(first), mSecond(second), mFieldsToRead(fieldsToRead)
    {
    }

    void Read(OBIStream& stream) override
    {
        if (mFieldsToRead > 0)
            stream.ReadLong(mFirst);
        if (mFieldsToRead > 1)
            stream.ReadLong(mSecond);
        for (int extra = 2; extra < mFieldsToRead; ++extra)
            stream.ReadLong(mExtra);
    }

    void Write(OBOStream& stream) const override
    {
        stream.WriteLong(mFirst);
        stream.WriteLong(mSecond);
    }

    std::int32_t mFirst;
    std::int32_t mSecond;
    std::int32_t mExtra = 77;
    int mFieldsToRead;
};

// Keeps the field names that binary streams drop.
class NameRecordingStream : public OBOStream {
public:
    using OBOStream::OBOStream;
    void BeginField(std::string_view name) override { names.emplace_back(name); }
    std::vector<std::string> names;
};

// Declines one field, as a stream that stores names may.
class DecliningStream : public OBIStream {
public:
    DecliningStream(OBMemObject& memory, std::string_view declined) : OBIStream(memory), mDeclined(declined) {}
    bool BeginField(std::string_view name) override { return name != mDeclined; }

private:
    std::string_view mDeclined;
};
