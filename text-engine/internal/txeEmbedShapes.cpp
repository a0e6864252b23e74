/*
 * Turns the polygon and drawing-list arrays of embedded objects into walker numbers and back.
 * Writing reads the big-endian bytes through a FieldReader and emits them field by field behind a
 * size word. Reading collects the fields in a byte vector in record order and copies it into a
 * tagged memory array at the end. Nothing in the stream names a field, so a pack function and its
 * unpack function must keep the same order.
 */
#include "text-engine/internal/txeEmbedShapes.h"

#include "text-engine/txeFileFormat.h"
#include "text-engine/txeMemory.h"

#include <cstring>
#include <vector>

namespace {

constexpr std::int32_t kItemHead = 28;
// A polygon and a drawing list both open with three 16-bit values and a 16-bit count.
constexpr std::int32_t kHeadBytes = 8;
constexpr std::int32_t kPointBytes = 8;
// Largest count a signed 16-bit field can hold: 32768 would read back from the array as -32768 and
// be packed as no entries.
constexpr std::int32_t kMostEntries = 32767;

// Reads big-endian fields from a byte array, never past its end.
class FieldReader {
public:
    FieldReader(const std::uint8_t* bytes, std::int32_t size) : mBytes(bytes), mSize(size) {}

    bool Has(std::int32_t count) const { return mAt + count <= mSize; }
    // Bytes missing at the end are left out rather than padded: a 4-byte field with just 0x12 left
    // gives 0x12, and one past the end gives 0. Two-byte fields are sign-extended, so FF FE gives
    // -2; callers that need 65534 cast the result.
    std::int32_t Take(std::int32_t width)
    {
        std::uint32_t value = 0;
        for (std::int32_t index = 0; index < width && mAt < mSize; ++index)
            value = value << 8 | mBytes[mAt++];
        return width == 2 ? static_cast<std::int16_t>(value) : static_cast<std::int32_t>(value);
    }
    const std::uint8_t* Here() const { return mBytes + mAt; }
    void Skip(std::int32_t count) { mAt = std::min(mAt + count, mSize); }

private:
    const std::uint8_t* mBytes;
    std::int32_t mSize;
    std::int32_t mAt = 0;
};

void Put(std::vector<std::uint8_t>* bytes, std::int32_t width, std::int32_t value)
{
    for (std::int32_t shift = (width - 1) * 8; shift >= 0; shift -= 8)
        bytes->push_back(static_cast<std::uint8_t>((static_cast<std::uint32_t>(value) >> shift) & 0xFF));
}

txeMemory MakeArray(txeMemoryGlobals* memory, txeMemoryTag tag, const std::vector<std::uint8_t>& bytes)
{
    const txeMemory array =
        txeAllocMemoryWithTag(memory, 1, static_cast<std::int32_t>(bytes.size()), 0, txeClearRecords::No, tag);
    if (!bytes.empty())
        std::memcpy(txeMemoryUse<std::uint8_t>(array).get(), bytes.data(), bytes.size());
    return array;
}

void PackPolygonBody(txeFileWalker* walker, FieldReader* reader)
{
    for (int value = 0; value < 3; ++value)
        txePackNumber(walker, kTxeShort, reader->Take(2));
    // A negative count is packed as 0. A count that promises more points than the array holds
    // still yields that many, the missing ones as zeros, so the file's count and its points agree.
    const std::int32_t count = std::max(reader->Take(2), 0);
    txePackNumber(walker, kTxeShort, count);
    for (std::int32_t point = 0; point < count; ++point) {
        txePackNumber(walker, kTxeLong, reader->Take(4));
        txePackNumber(walker, kTxeLong, reader->Take(4));
    }
}

void UnpackPolygonBody(txeFileWalker* walker, std::vector<std::uint8_t>* bytes)
{
    for (int value = 0; value < 3; ++value)
        Put(bytes, 2, txeUnpackNumber(walker));
    const std::int32_t count = txeUnpackNumber(walker);
    // The range is checked before the count is cut to 16 bits, since 65537 would otherwise be
    // stored as 1.
    if (count < 0 || count > kMostEntries)
        txeRefuseFile(walker);
    txeCheckCount(walker, count, kPointBytes);
    Put(bytes, 2, count);
    for (std::int32_t point = 0; point < 2 * count; ++point)
        Put(bytes, 4, txeUnpackNumber(walker));
}

// The bytes of an item's own data that a kind gives as numbers.
std::int32_t FixedDataBytes(std::int32_t kind)
{
    // Kinds 6 and 13 carry no data, and -1 stands for raw bytes whose length comes from the item's
    // size. Kind 4 also lands on -1, but both callers deal with the polygon before they ask.
    switch (kind) {
    case 6:
    case 13:
        return 0;
    case 7:
    case 10:
        return 4;
    case 9:
    case 11:
    case 12:
        return 8;
    default:
        return -1;
    }
}

void PackItemData(txeFileWalker* walker, FieldReader* reader, std::int32_t kind, std::int32_t dataBytes)
{
    if (kind == 4) {
        PackPolygonBody(walker, reader);
        return;
    }
    const std::int32_t fixed = FixedDataBytes(kind);
    if (fixed == 4) {
        txePackNumber(walker, kTxeLong, reader->Take(4));
    } else if (fixed == 8) {
        // The four values go out unsigned, so FF FF is written as 65535; the reading side keeps
        // the low 16 bits and gets the same two bytes back.
        for (int value = 0; value < 4; ++value)
            txePackNumber(walker, kTxeShort, static_cast<std::uint16_t>(reader->Take(2)));
    } else if (fixed < 0) {
        // For kind 14 the leading 16-bit value is part of the data size: 12 data bytes are one
        // number and a run of 10. A size of 1 would leave -1, which the clamp below turns into an
        // empty run.
        std::int32_t raw = dataBytes;
        if (kind == 14) {
            txePackNumber(walker, kTxeShort, reader->Take(2));
            raw -= 2;
        }
        raw = std::max(raw, 0);
        txePackBytes(walker, reader->Here(), reader->Has(raw) ? raw : 0);
        reader->Skip(raw);
    }
}

// The item's own data into the bytes; the size of what was added.
std::int32_t UnpackItemData(txeFileWalker* walker, std::vector<std::uint8_t>* bytes, std::int32_t kind,
                            std::int32_t size)
{
    const std::size_t before = bytes->size();
    if (kind == 4) {
        UnpackPolygonBody(walker, bytes);
    } else if (FixedDataBytes(kind) == 4) {
        Put(bytes, 4, txeUnpackNumber(walker));
    } else if (FixedDataBytes(kind) == 8) {
        for (int value = 0; value < 4; ++value)
            Put(bytes, 2, txeUnpackNumber(walker));
    } else if (FixedDataBytes(kind) < 0) {
        if (kind == 14)
            Put(bytes, 2, txeUnpackNumber(walker));
        std::int32_t length = 0;
        const std::uint8_t* raw = txePeekBytes(walker, &length);
        // What the run must hold once the head and, for kind 14, the 16-bit value are taken off:
        // size 40 gives 40 - 28 - 2 = 10.
        const std::int32_t wanted = size - kItemHead - (kind == 14 ? 2 : 0);
        if (raw && length != wanted)
            txeRefuseFile(walker);
        if (raw) {
            bytes->insert(bytes->end(), raw, raw + length);
            // The bytes were already copied from the peeked run, so this call without a
            // destination just moves the walker past it.
            txeUnpackBytes(walker, nullptr, 0);
        }
    }
    return static_cast<std::int32_t>(bytes->size() - before);
}

void PackItem(txeFileWalker* walker, FieldReader* reader)
{
    const std::int32_t kind = reader->Take(2);
    txePackNumber(walker, kTxeShort, kind);
    txePackNumber(walker, kTxeShort, reader->Take(2));
    txePackNumber(walker, kTxeLong, reader->Take(4));
    const std::int32_t itemSize = reader->Take(4);
    txePackNumber(walker, kTxeLong, itemSize);
    for (int value = 0; value < 4; ++value)
        txePackNumber(walker, kTxeLong, reader->Take(4));
    if (itemSize > kItemHead)
        PackItemData(walker, reader, kind, itemSize - kItemHead);
}

// A size word (0 for none), then what the body packs from the array's fields.
template <class Body>
void PackSized(txeFileWalker* walker, txeMemory array, Body body)
{
    const std::int32_t size = array != kTxeNoMemory ? txeGetMemorySize(array) : 0;
    txePackNumber(walker, kTxeLong, size >= kHeadBytes ? size : 0);
    if (size < kHeadBytes)
        return;
    // The reader borrows its pointer from this object, so both have to stay in scope until the
    // body returns.
    txeMemoryUse<std::uint8_t> bytes(array);
    FieldReader reader(bytes.get(), size);
    body(&reader);
}

} // namespace

void txePackPolygon(txeFileWalker* walker, txeMemory polygon)
{
    PackSized(walker, polygon, [&](FieldReader* reader) { PackPolygonBody(walker, reader); });
}

txeMemory txeUnpackPolygon(txeFileWalker* walker, txeMemoryGlobals* memory, txeMemoryTag tag)
{
    // The size word just tells whether a polygon follows; the array's size comes from the point
    // count, so 3 points make 8 + 3 * 8 = 32 bytes.
    if (txeUnpackNumber(walker) == 0)
        return kTxeNoMemory;
    std::vector<std::uint8_t> bytes;
    UnpackPolygonBody(walker, &bytes);
    return MakeArray(memory, tag, bytes);
}

void txePackDrawingList(txeFileWalker* walker, txeMemory list)
{
    PackSized(walker, list, [&](FieldReader* reader) {
        txePackNumber(walker, kTxeShort, reader->Take(2));
        txePackNumber(walker, kTxeShort, reader->Take(2));
        txePackNumber(walker, kTxeShort, static_cast<std::uint16_t>(reader->Take(2)));
        const std::int32_t count = std::max(reader->Take(2), 0);
        txePackNumber(walker, kTxeShort, count);
        for (std::int32_t item = 0; item < count && reader->Has(kItemHead); ++item)
            PackItem(walker, reader);
    });
}

txeMemory txeUnpackDrawingList(txeFileWalker* walker, txeMemoryGlobals* memory, txeMemoryTag tag)
{
    if (txeUnpackNumber(walker) == 0)
        return kTxeNoMemory;
    std::vector<std::uint8_t> bytes;
    for (int value = 0; value < 3; ++value)
        Put(&bytes, 2, txeUnpackNumber(walker));
    const std::int32_t count = txeUnpackNumber(walker);
    if (count < 0 || count > kMostEntries)
        txeRefuseFile(walker);
    txeCheckCount(walker, count, kItemHead);
    Put(&bytes, 2, count);
    for (std::int32_t item = 0; item < count; ++item) {
        const std::int32_t kind = static_cast<std::int16_t>(txeUnpackNumber(walker));
        Put(&bytes, 2, kind);
        Put(&bytes, 2, txeUnpackNumber(walker));
        Put(&bytes, 4, txeUnpackNumber(walker));
        const std::int32_t size = txeUnpackNumber(walker);
        // The size counts the head, so anything below 28, negative values included, cannot be an
        // item.
        if (size < kItemHead)
            txeRefuseFile(walker);
        // Kept as an index, not a pointer, because the vector may move its bytes while the data is
        // appended.
        const std::size_t sizeAt = bytes.size();
        Put(&bytes, 4, size);
        for (int value = 0; value < 4; ++value)
            Put(&bytes, 4, txeUnpackNumber(walker));
        const std::int32_t own = size > kItemHead ? UnpackItemData(walker, &bytes, kind, size) : 0;
        // The size in memory counts the data as stored.
        std::vector<std::uint8_t> stored;
        // A polygon of 2 points adds 8 + 16 = 24 bytes, so its item gets size 52 whatever size the
        // file declared.
        Put(&stored, 4, kItemHead + own);
        std::copy(stored.begin(), stored.end(), bytes.begin() + static_cast<std::ptrdiff_t>(sizeAt));
    }
    return MakeArray(memory, tag, bytes);
}
