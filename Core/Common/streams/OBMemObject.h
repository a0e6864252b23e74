// A growable memory buffer with a read/write position: scraps, undo payloads, packets, memory streams.
// Invariant: 0 <= position <= size <= capacity.
#pragma once

#include <cstdint>
#include <memory>

class OBMemObject {
public:
    explicit OBMemObject(std::int32_t initialCapacity = 0, std::int32_t growStep = 256);
    OBMemObject(const OBMemObject& other);
    OBMemObject& operator=(const OBMemObject& other);
    OBMemObject(OBMemObject&&) noexcept = default;
    OBMemObject& operator=(OBMemObject&&) noexcept = default;
    virtual ~OBMemObject() = default;

    // Writes at the position, growing the size when it runs past the end.
    virtual void Write(const void* bytes, std::int32_t count);
    // Copies what lies between the position and the end, at most count bytes.
    virtual void Read(void* buffer, std::int32_t count);
    virtual bool AtEnd() const { return mPosition == mSize; }
    virtual std::int32_t GetPosition() const { return mPosition; }
    // A position beyond the size becomes the size.
    virtual void SetPosition(std::int32_t position);
    virtual std::int32_t GetSize() const { return mSize; }
    virtual void SetSize(std::int32_t size);
    virtual void Truncate() { mSize = mPosition; }
    // Removes count bytes at the position, or everything after it when fewer follow.
    virtual void Delete(std::int32_t count);
    virtual void Insert(const void* bytes, std::int32_t count);

    std::uint8_t* GetData() { return mData.get(); }
    const std::uint8_t* GetData() const { return mData.get(); }
    std::int32_t GetCapacity() const { return mCapacity; }

private:
    void Reserve(std::int64_t needed);

    std::unique_ptr<std::uint8_t[]> mData;
    std::int32_t mCapacity;
    std::int32_t mSize = 0;
    std::int32_t mGrowStep;
    std::int32_t mPosition = 0;
};
