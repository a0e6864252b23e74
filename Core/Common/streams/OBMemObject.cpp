/*
 * Holds bytes in one heap array with a single position shared by reading, writing, inserting and
 * deleting. Whatever may enlarge the contents calls Reserve first, which replaces the array when
 * it is too small, so a pointer taken from GetData must be fetched again after such a call.
 * Reading and deleting stay within the current size.
 */
#include "Core/Common/streams/OBMemObject.h"

#include "Core/Common/base/OBException.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr const char* kMemObjectSource = "Core/Common/streams/OBMemObject";
}

// At least one byte is allocated even for a capacity of 0 or less, and a negative step counts as
// 0.
OBMemObject::OBMemObject(std::int32_t initialCapacity, std::int32_t growStep)
    : mData(new std::uint8_t[std::max(initialCapacity, 1)]),
      mCapacity(std::max(initialCapacity, 1)),
      mGrowStep(std::max(growStep, 0))
{
}

OBMemObject::OBMemObject(const OBMemObject& other)
    : mData(new std::uint8_t[other.mCapacity]),
      mCapacity(other.mCapacity),
      mSize(other.mSize),
      mGrowStep(other.mGrowStep),
      mPosition(other.mPosition)
{
    std::memcpy(mData.get(), other.mData.get(), static_cast<std::size_t>(mSize));
}

OBMemObject& OBMemObject::operator=(const OBMemObject& other)
{
    // The copy is made before anything here changes, so a failed allocation leaves this buffer as
    // it was. The temporary selects the move assignment, which is why this does not recurse.
    if (this != &other)
        *this = OBMemObject(other);
    return *this;
}

void OBMemObject::Reserve(std::int64_t needed)
{
    // The request is 64 bits wide so that position plus count cannot wrap before this check.
    OB_ASSERT(needed <= std::numeric_limits<std::int32_t>::max(), kMemObjectSource);
    if (mCapacity >= needed)
        return;
    // By half again at least, so that a buffer written in small pieces is copied a bounded number of times.
    const std::int64_t step = std::max<std::int64_t>(mGrowStep, mCapacity / 2);
    const std::int64_t grown =
        std::min<std::int64_t>(std::int64_t{mCapacity} + step, std::numeric_limits<std::int32_t>::max());
    // With a step of 256, capacity 100 grows to 356 and capacity 1000 to 1500; a request for 2000
    // bytes from 1000 gets exactly 2000.
    const auto capacity = static_cast<std::int32_t>(std::max(needed, grown));
    std::unique_ptr<std::uint8_t[]> data(new std::uint8_t[capacity]);
    std::memcpy(data.get(), mData.get(), static_cast<std::size_t>(mSize));
    mData = std::move(data);
    mCapacity = capacity;
}

void OBMemObject::Write(const void* bytes, std::int32_t count)
{
    if (count == 0)
        return;
    OB_ASSERT(count > 0, kMemObjectSource);
    Reserve(std::int64_t{mPosition} + count);
    std::memcpy(mData.get() + mPosition, bytes, static_cast<std::size_t>(count));
    mPosition += count;
    // Overwriting inside the contents keeps the size; 4 bytes written at position 8 of 10 make it
    // 12.
    mSize = std::max(mSize, mPosition);
}

void OBMemObject::Read(void* buffer, std::int32_t count)
{
    // A short read leaves the rest of the caller's buffer untouched, and a count of 0 or less
    // copies nothing.
    const std::int32_t available = std::min(count, mSize - mPosition);
    if (available < 1)
        return;
    std::memcpy(buffer, mData.get() + mPosition, static_cast<std::size_t>(available));
    mPosition += available;
}

void OBMemObject::SetPosition(std::int32_t position)
{
    OB_ASSERT(position >= 0, kMemObjectSource);
    mPosition = std::min(position, mSize);
}

void OBMemObject::SetSize(std::int32_t size)
{
    OB_ASSERT(size >= 0, kMemObjectSource);
    Reserve(size);
    mSize = size;
    // Shrinking may leave the position past the end, so it is clamped again: size 5 turns position
    // 8 into 5.
    SetPosition(mPosition);
}

void OBMemObject::Delete(std::int32_t count)
{
    if (AtEnd() || count < 1)
        return;
    const std::int32_t following = mSize - mPosition;
    if (count >= following) {
        mSize = mPosition;
        return;
    }
    // The ranges may overlap, hence memmove. With size 10, position 3 and count 4, the 3 bytes at
    // 7 move to 3 and the size becomes 6.
    std::memmove(mData.get() + mPosition, mData.get() + mPosition + count,
                 static_cast<std::size_t>(following - count));
    mSize -= count;
}

void OBMemObject::Insert(const void* bytes, std::int32_t count)
{
    if (count == 0)
        return;
    OB_ASSERT(count > 0, kMemObjectSource);
    // Room is reserved from the size, not the position as in Write, because the tail moves up
    // instead of being overwritten.
    Reserve(std::int64_t{mSize} + count);
    std::memmove(mData.get() + mPosition + count, mData.get() + mPosition,
                 static_cast<std::size_t>(mSize - mPosition));
    std::memcpy(mData.get() + mPosition, bytes, static_cast<std::size_t>(count));
    mSize += count;
    mPosition += count;
}
