// A byte store under a stream: a position over bytes that can be read, written and resized.
#pragma once

#include <cstdint>

class OBStreamIMP {
public:
    virtual ~OBStreamIMP() = default;

    virtual std::int32_t GetPosition() const = 0;
    virtual void SetPosition(std::int32_t position) = 0;
    virtual std::int32_t GetSize() const = 0;
    virtual void SetSize(std::int32_t size) = 0;
    // A store may leave either direction out; the defaults throw OBAssert.
    virtual void Read(void* buffer, std::int32_t count);
    virtual void Write(const void* bytes, std::int32_t count);
};
