/*
 * Holds a type and two values and moves them between an engine item's data and a stream form.
 * Binding fetches the item's record, and when that names data the stored form is read through the
 * virtual ReadFrom, so a subclass's extra fields come along once its own constructor body runs.
 * Reading checks the bytes left before it takes a value, and the fields change only after the
 * whole head has been read.
 */
#include "TxeText/Common/embedded/OBEmbeddedRef.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBTxeMemoryArrays.h"
#include "text-engine/txeEmbeddedObjects.h"
#include "text-engine/txeMemory.h"

#include <array>

namespace {

constexpr std::int32_t kLastTwoValueType = 6;
constexpr std::int32_t kReservedBytes = 44;

bool HasThirdValue(std::int32_t type)
{
    // Reading and writing both ask this, so the layouts agree: the head of type 2 takes 8 bytes,
    // that of type 7 takes 12.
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
    SetHead(ReadHead(stream));
}

OBEmbeddedRef::Head OBEmbeddedRef::ReadHead(OBIStream& stream, std::int32_t expectedType)
{
    Head head;
    RequireBytes(stream, 8);
    stream.ReadLong(head.mType);
    stream.ReadLong(head.mValue1);
    // Zero as the expected type accepts whatever type is stored.
    if (expectedType != 0 && head.mType != expectedType)
        OBThrowCorruptedFile();
    if (HasThirdValue(head.mType)) {
        RequireBytes(stream, 4);
        stream.ReadLong(head.mValue2);
    }
    return head;
}

void OBEmbeddedRef::RequireBytes(OBIStream& stream, std::int32_t count)
{
    if (stream.GetRemaining() < count)
        OBThrowCorruptedFile();
}

void OBEmbeddedRef::SetHead(const Head& head)
{
    mType = head.mType;
    mValue1 = head.mValue1;
    mValue2 = head.mValue2;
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
    // A fifth of the height, rounded down: 15 gives 3 and 14 gives 2.
    return Size(graphics).mHeight / 5;
}

void OBEmbeddedRef::BindItem()
{
    // A reference built from a record has no item, so binding it does nothing.
    if (mItem == kTxeNoMemory)
        return;
    txeEmbedObject record{};
    txeGetRecord(mItem, 0, &record);
    ReadStored(record);
}

void OBEmbeddedRef::ReadStored(const txeEmbedObject& record)
{
    if (record.data != kTxeNoMemory)
        OBReadObjectFromTxeMemory(*this, record.data);
}

void OBEmbeddedRef::WriteReserved(OBOStream& stream)
{
    const std::array<std::uint8_t, kReservedBytes> reserved{};
    stream.WriteBytes(reserved.data(), kReservedBytes);
}
