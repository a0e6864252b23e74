/*
 * Finds its way through a document by its header and record chain. MagicAt leaves the stream just
 * behind the magic number, so that the caller's next ReadLong yields the offset of the first
 * identified record; Rewind and OpenHeader depend on this. FindObject follows the chain from
 * there, while ReadObject takes the record at the current position and ignores its link.
 */
#include "Core/Common/streams/OBIDataStream.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBDocumentMagic.h"

namespace {
constexpr std::int32_t kHeaderSize = 8;
// The next offset, the identifier and the length word of the frame, four bytes each.
constexpr std::int32_t kRecordWordsSize = 12;
constexpr std::int32_t kPrefixBlockSize = 128;

bool IsDocumentMagic(std::optional<std::uint32_t> magic)
{
    return magic == kOBDocumentMagic || magic == kOBLockedDocumentMagic;
}
}

OBIDataStream::OBIDataStream(OBMemObject& memory) : OBIStream(memory)
{
    Rewind();
}

OBIDataStream::OBIDataStream(OBFileStream& file) : OBIStream(file)
{
    Rewind();
}

std::optional<std::uint32_t> OBIDataStream::MagicAt(std::int32_t offset)
{
    OBIStream::Rewind();
    if (GetSize() - offset < kHeaderSize)
        return std::nullopt;
    SetRawPosition(offset);
    std::uint32_t magic = 0;
    ReadULong(magic);
    return magic;
}

void OBIDataStream::Rewind()
{
    mFirstRecord = -1;
    // Any number counts here, not just the document magics; only a stream shorter than 8 bytes
    // starts at 0 without a chain.
    if (MagicAt(0))
        ReadLong(mFirstRecord);
    else
        OBIStream::Rewind();
}

bool OBIDataStream::IsDataStream()
{
    const bool isDataStream = IsDocumentMagic(MagicAt(0));
    Rewind();
    return isDataStream;
}

bool OBIDataStream::IsLocked()
{
    const bool isLocked = MagicAt(0) == kOBLockedDocumentMagic;
    Rewind();
    return isLocked;
}

bool OBIDataStream::OpenHeader()
{
    // The second test runs only when the first fails, so the stream stands in the header that was
    // accepted.
    if (IsDocumentMagic(MagicAt(0)) ||
        (GetSize() > kPrefixBlockSize && IsDocumentMagic(MagicAt(kPrefixBlockSize)))) {
        mFirstRecord = -1;
        ReadLong(mFirstRecord);
        return true;
    }
    Rewind();
    return false;
}

void OBIDataStream::ReadObject(OBStreamObject& object)
{
    if (!CanRead())
        return;
    // A record that has begun is whole: its words cut short mean a cut file.
    RequireRemaining(kRecordWordsSize);
    std::int32_t next = -1;
    std::int32_t id = -1;
    ReadLong(next);
    ReadLong(id);
    OBIStream::ReadObject(object);
}

bool OBIDataStream::FindObject(OBStreamObject& object, std::int32_t id)
{
    Rewind();
    // Records are chained forwards; a link that does not is a loop or garbage.
    std::int32_t previous = kHeaderSize - 1;
    for (std::int32_t offset = mFirstRecord; offset != -1;) {
        if (offset <= previous || std::int64_t{offset} + kRecordWordsSize > GetSize())
            OBThrowCorruptedFile();
        SetRawPosition(offset);
        previous = offset;
        std::int32_t recordID = -1;
        // Replaces the offset by the link to the next record, which is why its old value was saved
        // above. A chain 8, 60, -1 visits two records and ends; a link from 60 back to 8 throws.
        ReadLong(offset);
        ReadLong(recordID);
        if (recordID == id) {
            OBIStream::ReadObject(object);
            return true;
        }
    }
    return false;
}
