/*
 * Decodes big-endian values from a byte store and confines each object to its own frame. The value
 * reads go through ReadChecked, which delivers all the bytes, leaves the value alone when nothing
 * remains, or throws when too few remain. ReadObject narrows mFrameEnd while the object reads, and
 * the checks on remaining bytes work from that field, with -1 standing for no frame. Lengths are
 * tested against the remaining bytes before they are used to allocate or copy.
 */
#include "Core/Common/streams/OBIStream.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBFileStreamIMP.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBMemStreamIMP.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamCopy.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <algorithm>

namespace {
constexpr std::int32_t kReadProgressTitle = 38;

// Puts the first byte highest: 0x01 0xF4 gives 1 * 256 + 244 = 500.
std::uint32_t FromBigEndian(const std::uint8_t* bytes, int width)
{
    std::uint32_t value = 0;
    for (int i = 0; i < width; ++i)
        value = (value << 8) | bytes[i];
    return value;
}

// Restores the enclosing frame however the nested read ends.
class StFrame {
public:
    StFrame(std::int32_t& frameEnd, std::int32_t newEnd) : mFrameEnd(frameEnd), mSaved(frameEnd)
    {
        mFrameEnd = newEnd;
    }
    ~StFrame() { mFrameEnd = mSaved; }
    StFrame(const StFrame&) = delete;
    StFrame& operator=(const StFrame&) = delete;

private:
    std::int32_t& mFrameEnd;
    std::int32_t mSaved;
};
}

OBIStream::OBIStream(OBStreamIMP& store) : mStore(&store)
{
    mStore->SetPosition(0);
}

OBIStream::OBIStream(OBMemObject& memory)
    : mOwnedStore(std::make_unique<OBMemStreamIMP>(memory)), mStore(mOwnedStore.get())
{
    mStore->SetPosition(0);
}

OBIStream::OBIStream(OBFileStream& file)
    : mOwnedStore(std::make_unique<OBFileStreamIMP>(file)), mStore(mOwnedStore.get())
{
    mStore->SetPosition(0);
}

OBIStream::~OBIStream() = default;

std::int32_t OBIStream::GetPosition() const
{
    return mStore->GetPosition();
}

void OBIStream::SetPosition(std::int32_t position)
{
    mStore->SetPosition(position);
}

bool OBIStream::AtEnd() const
{
    return mStore->GetPosition() == mStore->GetSize();
}

std::int32_t OBIStream::GetSize() const
{
    return mStore->GetSize();
}

void OBIStream::Rewind()
{
    mStore->SetPosition(0);
    mFrameEnd = -1;
}

OBStreamIMP& OBIStream::GetStreamIMP()
{
    return *mStore;
}

std::int32_t OBIStream::GetRawPosition() const
{
    return mStore->GetPosition();
}

void OBIStream::SetRawPosition(std::int32_t position)
{
    mStore->SetPosition(position);
}

std::int32_t OBIStream::GetLimit() const
{
    const std::int32_t size = mStore->GetSize();
    return mFrameEnd == -1 ? size : std::min(mFrameEnd, size);
}

std::int32_t OBIStream::GetRemaining() const
{
    return std::max(GetLimit() - GetRawPosition(), 0);
}

bool OBIStream::CanRead() const
{
    if (AtEnd())
        return false;
    return mFrameEnd == -1 || mStore->GetPosition() < mFrameEnd;
}

void OBIStream::RequireRemaining(std::int64_t count) const
{
    if (count > GetRemaining())
        OBThrowCorruptedFile();
}

bool OBIStream::ReadChecked(void* buffer, std::int32_t count)
{
    // Nothing left is no error: the caller keeps its own value, so fields missing at the end of a
    // short record stay as they were. With two bytes left, a four-byte read goes on to the check
    // below and throws.
    if (count < 1 || !CanRead())
        return false;
    RequireRemaining(count);
    mProgress.Report(mStore->GetPosition());
    mStore->Read(buffer, count);
    return true;
}

void OBIStream::ReadBytes(void* buffer, std::int32_t count)
{
    ReadChecked(buffer, count);
}

void OBIStream::ReadByte(std::uint8_t& value)
{
    ReadChecked(&value, 1);
}

void OBIStream::ReadShort(std::int16_t& value)
{
    std::uint8_t bytes[2];
    if (ReadChecked(bytes, 2))
        value = static_cast<std::int16_t>(FromBigEndian(bytes, 2));
}

void OBIStream::ReadULong(std::uint32_t& value)
{
    std::uint8_t bytes[4];
    if (ReadChecked(bytes, 4))
        value = FromBigEndian(bytes, 4);
}

void OBIStream::ReadLong(std::int32_t& value)
{
    // Carries the caller's value in, so it comes back unchanged when nothing is left to read.
    std::uint32_t word = static_cast<std::uint32_t>(value);
    ReadULong(word);
    value = static_cast<std::int32_t>(word);
}

void OBIStream::ReadInt(std::int32_t& value)
{
    ReadLong(value);
}

void OBIStream::ReadBool(bool& value)
{
    std::int16_t word = value ? 1 : 0;
    ReadShort(word);
    value = word != 0;
}

bool OBIStream::ReadLength(std::int32_t& length)
{
    // Stays -1 when nothing is left, which then counts as no length, like a stored negative one.
    length = -1;
    ReadLong(length);
    if (length < 0)
        return false;
    RequireRemaining(length);
    return true;
}

void OBIStream::ReadString(std::string& text)
{
    std::int32_t length;
    if (!CanRead() || !ReadLength(length))
        return;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    // For length 0 this reads nothing and the text becomes empty; ReadStringNonEmpty leaves the
    // text alone in that case.
    ReadChecked(bytes.data(), length);
    text = std::move(bytes);
}

void OBIStream::ReadStringNonEmpty(OBString& text)
{
    std::int32_t length;
    if (!CanRead() || !ReadLength(length) || length < 1)
        return;
    std::string bytes(static_cast<std::size_t>(length), '\0');
    ReadChecked(bytes.data(), length);
    text = std::move(bytes);
}

void OBIStream::ReadCount(std::uint32_t& count)
{
    ReadULong(count);
    // With 40 bytes left and a minimum element size of 4, a count of 10 passes and 11 throws,
    // before the caller loops over it.
    if (count > static_cast<std::uint64_t>(GetRemaining()) / GetMinimumElementSize())
        OBThrowCorruptedFile();
}

void OBIStream::ReadStringVector(std::vector<OBString>& texts)
{
    std::uint32_t count = 0;
    ReadCount(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        OBString text;
        ReadStringNonEmpty(text);
        // Appended to what the vector held, and an empty text still gets its place.
        texts.push_back(std::move(text));
    }
}

void OBIStream::ReadStringSet(std::vector<std::string>& texts)
{
    std::uint32_t count = 0;
    ReadCount(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::string text;
        ReadString(text);
        texts.push_back(std::move(text));
    }
}

void OBIStream::ReadPairOfLongs(std::int32_t& first, std::int32_t& second)
{
    ReadLong(first);
    ReadLong(second);
}

void OBIStream::ReadStream(OBOStream& output)
{
    std::uint32_t length = 0;
    ReadULong(length);
    // The unsigned length is compared in 64 bits, so a value above 2147483647 fails here and the
    // cast below keeps the number.
    RequireRemaining(length);
    OBStreamCopy(*this, output, static_cast<std::int32_t>(length));
}

void OBIStream::ReadObject(OBStreamObject& object)
{
    std::int32_t length = -1;
    ReadLong(length);
    // Either a stored -1 or a stream with nothing left; in both cases the object is not touched.
    if (length == -1)
        return;
    if (length < 0)
        OBThrowCorruptedFile();
    // Measured in the enclosing frame, which is still in force, so a nested frame cannot reach
    // past its parent.
    RequireRemaining(length);
    const std::int32_t end = mStore->GetPosition() + length;
    {
        StFrame frame(mFrameEnd, end);
        object.Read(*this);
    }
    // Whatever the object left unread is skipped. A frame of 20 bytes at 104 ends at 124; an
    // object that reads 12 stops at 116 and the stream is moved on, so the next read starts behind
    // the frame.
    if (mStore->GetPosition() != end)
        mStore->SetPosition(end);
}

// The name is ignored and each field is taken as present, so fields are told apart by their order
// alone.
bool OBIStream::BeginField(std::string_view)
{
    return true;
}

void OBIStream::EndField() {}

void OBIStream::StartProgress()
{
    mProgress.Start(kReadProgressTitle, GetSize() - GetPosition());
}

void OBIStream::StopProgress()
{
    mProgress.Stop();
}

void OBIStream::CopyTo(OBOStream& output)
{
    Rewind();
    OBStreamCopy(*this, output, GetSize());
}

OBIStream& operator>>(OBIStream& stream, OBMemObject& memory)
{
    // Stays 0 when nothing is left, which empties the memory object.
    std::uint32_t length = 0;
    stream.ReadULong(length);
    if (length > static_cast<std::uint32_t>(stream.GetRemaining()))
        OBThrowCorruptedFile();
    memory.SetSize(static_cast<std::int32_t>(length));
    memory.SetPosition(0);
    stream.ReadBytes(memory.GetData(), static_cast<std::int32_t>(length));
    return stream;
}
