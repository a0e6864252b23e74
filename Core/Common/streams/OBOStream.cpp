/*
 * Typed values are broken into big-endian bytes and passed down to WriteBytes, which reports
 * progress, enlarges the store when needed and hands the bytes over. Strings and lists put a count
 * in front of their contents. An object's length is known only after its body is written, so it is
 * patched in afterwards, which needs a store that can be repositioned.
 */
#include "Core/Common/streams/OBOStream.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBFileStreamIMP.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBMemStreamIMP.h"
#include "Core/Common/streams/OBStreamCopy.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstring>
#include <limits>

namespace {
constexpr const char* kOStreamSource = "Core/Common/streams/OBOStream";
constexpr std::int32_t kWriteProgressTitle = 39;
}

OBOStream::OBOStream(OBStreamIMP& store) : mStore(&store)
{
    OBOStream::Reset();
}

OBOStream::OBOStream(OBMemObject& memory)
    : mOwnedStore(std::make_unique<OBMemStreamIMP>(memory)), mStore(mOwnedStore.get())
{
    OBOStream::Reset();
}

OBOStream::OBOStream(OBFileStream& file)
    : mOwnedStore(std::make_unique<OBFileStreamIMP>(file)), mStore(mOwnedStore.get()),
      mProgress(true)
{
    OBOStream::Reset();
}

OBOStream::~OBOStream() = default;

void OBOStream::SetPosition(std::int32_t position)
{
    mStore->SetPosition(position);
}

std::int32_t OBOStream::GetPosition() const
{
    return mStore->GetPosition();
}

bool OBOStream::AtEnd() const
{
    return mStore->GetPosition() == mStore->GetSize();
}

std::int32_t OBOStream::GetSize() const
{
    return mStore->GetSize();
}

void OBOStream::Reset()
{
    mStore->SetSize(0);
    mStore->SetPosition(0);
}

void OBOStream::Clear()
{
    OBOStream::Reset();
}

OBStreamIMP& OBOStream::GetStreamIMP()
{
    return *mStore;
}

void OBOStream::WriteBytes(const void* bytes, std::int32_t count)
{
    // Empty strings and buffers end here, leaving just their length word in the store.
    if (count <= 0)
        return;
    mProgress.Report(mStore->GetPosition());
    // Computed in 64 bits so that the sum cannot wrap before the check. The size changes only when
    // the write passes the end, so patching an earlier word keeps what follows it.
    const std::int64_t end = std::int64_t{mStore->GetPosition()} + count;
    OB_ASSERT(end <= std::numeric_limits<std::int32_t>::max(), kOStreamSource);
    if (end > mStore->GetSize())
        mStore->SetSize(static_cast<std::int32_t>(end));
    mStore->Write(bytes, count);
}

void OBOStream::WriteByte(std::uint8_t value)
{
    WriteBytes(&value, 1);
}

void OBOStream::WriteShort(std::int16_t value)
{
    // Shifting the unsigned form gives the two's complement bytes: -2 is stored as FF FE.
    const auto word = static_cast<std::uint16_t>(value);
    const std::uint8_t bytes[2] = {static_cast<std::uint8_t>(word >> 8),
                                   static_cast<std::uint8_t>(word)};
    WriteBytes(bytes, 2);
}

void OBOStream::WriteULong(std::uint32_t value)
{
    const std::uint8_t bytes[4] = {
        static_cast<std::uint8_t>(value >> 24), static_cast<std::uint8_t>(value >> 16),
        static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    WriteBytes(bytes, 4);
}

void OBOStream::WriteLong(std::int32_t value)
{
    WriteULong(static_cast<std::uint32_t>(value));
}

void OBOStream::WriteInt(std::int32_t value)
{
    WriteLong(value);
}

void OBOStream::WriteUInt(std::uint32_t value)
{
    WriteULong(value);
}

void OBOStream::WriteBool(bool value)
{
    WriteShort(value ? 1 : 0);
}

void OBOStream::WriteLength(std::size_t length)
{
    // Checked before narrowing, since a larger length would lose its upper bits or read back as
    // negative.
    OB_ASSERT(length <= static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()), kOStreamSource);
    WriteULong(static_cast<std::uint32_t>(length));
}

void OBOStream::WriteString(const std::string& text)
{
    WriteLength(text.size());
    WriteBytes(text.data(), static_cast<std::int32_t>(text.size()));
}

void OBOStream::WriteStdString(const OBString& text)
{
    // The qualified call keeps the length-and-bytes form even in a derived stream that overrides
    // WriteString.
    OBOStream::WriteString(text);
}

void OBOStream::WriteCString(const char* text)
{
    WriteStdString(OBString(text));
}

void OBOStream::WriteStringVector(const std::vector<std::string>& texts)
{
    WriteLength(texts.size());
    // Each element goes through the virtual call, so a derived stream's own string form applies
    // inside lists too.
    for (const std::string& text : texts)
        WriteString(text);
}

void OBOStream::WriteStringSet(const std::vector<OBString>& texts)
{
    WriteLength(texts.size());
    for (const OBString& text : texts)
        WriteStdString(text);
}

void OBOStream::WritePairOfLongs(std::int32_t first, std::int32_t second)
{
    WriteLong(first);
    WriteLong(second);
}

void OBOStream::WriteStream(OBIStream& source)
{
    // A source of 100 bytes at position 30 gives 70. A negative difference turns into a huge
    // size_t and fails the check in WriteLength.
    const std::int32_t count = source.GetSize() - source.GetPosition();
    WriteLength(static_cast<std::size_t>(count));
    OBStreamCopy(source, *this, count);
}

void OBOStream::WriteObject(const OBStreamObject& object)
{
    const std::int32_t start = mStore->GetPosition();
    // Holds the place of the length. For an object at 20 the body starts at 24; if it ends at 54,
    // then 30 is written at 20 and the position returns to 54.
    WriteLong(-1);
    const std::int32_t bodyStart = mStore->GetPosition();
    object.Write(*this);
    // The end is taken from the position, so the object's Write must finish at the end of its
    // body. Nested objects work because each call keeps its own start.
    const std::int32_t end = mStore->GetPosition();
    mStore->SetPosition(start);
    WriteLong(end - bodyStart);
    mStore->SetPosition(end);
}

// Names are dropped in the binary form, so fields are told apart by their order alone and must be
// read in the order they were written.
void OBOStream::BeginField(std::string_view) {}

void OBOStream::EndField() {}

void OBOStream::StartProgress(std::int32_t expectedSize)
{
    mProgress.Start(kWriteProgressTitle, expectedSize);
}

void OBOStream::StopProgress()
{
    mProgress.Stop();
}

OBOStream& operator<<(OBOStream& stream, const OBMemObject& memory)
{
    stream.WriteULong(static_cast<std::uint32_t>(memory.GetSize()));
    // The whole buffer is written from its start, wherever its own position stands, and that
    // position does not move.
    stream.WriteBytes(memory.GetData(), memory.GetSize());
    return stream;
}
