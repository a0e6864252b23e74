/*
 * Reads and writes the type and values that describe an object embedded in a text, from a stream
 * or from the data of a text engine record. BindItem fetches the record behind mItem, and
 * ReadStored reads the object out of it. Size and Draw here stand for an object that takes no room
 * and shows nothing.
 */
#include "TxeText/Common/OBEmbeddedRef.h"

#include "Core/Common/Streams/OBCorruptedFile.h"
#include "Core/Common/Streams/OBIStream.h"
#include "Core/Common/Streams/OBOStream.h"
#include "TxeText/Common/OBTxeMemoryArrays.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"

#include <array>

namespace {

constexpr std::int32_t kLastTwoValueType = 6;
constexpr std::int32_t kReservedBytes = 44;

// Up to type 6 the stream holds the type and one value, 8 bytes; from type 7 on mValue2 follows,
// making 12. ReadFrom and WriteTo must both ask this, or they would disagree on the length.
bool HasThirdValue(std::int32_t type)
{
    return type > kLastTwoValueType;
}

} // namespace

OBEmbeddedRef::OBEmbeddedRef(std::int32_t type, std::int32_t value1, std::int32_t value2)
    : mType(type), mValue1(value1), mValue2(value2)
{
}

OBEmbeddedRef::OBEmbeddedRef(txeMemory item) : mItem(item)
{
    BindItem();
}

OBEmbeddedRef::OBEmbeddedRef(const txeEmbedObject& record)
{
    ReadStored(record);
}

void OBEmbeddedRef::ReadFrom(OBIStream& stream)
{
    // Reads into locals first, so a stream that ends too early throws with the members unchanged.
    std::int32_t type = 0;
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    if (stream.GetRemaining() < 8)
        OBThrowCorruptedFile();
    stream.ReadLong(type);
    stream.ReadLong(value1);
    if (HasThirdValue(type)) {
        if (stream.GetRemaining() < 4)
            OBThrowCorruptedFile();
        stream.ReadLong(value2);
    }
    mType = type;
    mValue1 = value1;
    mValue2 = value2;
}

void OBEmbeddedRef::WriteTo(OBOStream& stream) const
{
    stream.WriteLong(mType);
    stream.WriteLong(mValue1);
    if (HasThirdValue(mType))
        stream.WriteLong(mValue2);
}

OBGenericDimension<int> OBEmbeddedRef::Size(OBGraphics&) const
{
    return {0, 0};
}

void OBEmbeddedRef::Draw(OBGraphics&, const OBGenericRect<int>&) const {}

int OBEmbeddedRef::Descent(OBGraphics& graphics) const
{
    // Whole-number division: a height of 14 gives a descent of 2.
    return Size(graphics).mHeight / 5;
}

void OBEmbeddedRef::BindItem()
{
    if (mItem == kTxeNoMemory)
        return;
    txeEmbedObject record{};
    txeGetRecord(mItem, 0, &record);
    ReadStored(record);
}

void OBEmbeddedRef::ReadStored(const txeEmbedObject& record)
{
    // A record without data leaves the members as they were.
    if (record.data != kTxeNoMemory)
        OBReadObjectFromTxeMemory(*this, record.data);
}

void OBEmbeddedRef::WriteReserved(OBOStream& stream)
{
    const std::array<std::uint8_t, kReservedBytes> reserved{};
    stream.WriteBytes(reserved.data(), kReservedBytes);
}
