/*
 * Moves single fields between a record and the engine's walker. Strings and whole runs are peeked
 * at first, copied out, and only then consumed by an unpack without a target. When no byte run
 * comes next, the string and record readers leave both their target and the walker alone, which is
 * what makes such fields optional. Nested records are packed into memory of their own and stored
 * in the outer record as one run.
 */
#include "Common/file-formats/older-binary/O4Fields.h"

#include "Common/file-formats/older-binary/O4ItemData.h"
#include "Common/file-formats/older-binary/O4PackObject.h"
#include "text-engine/txeFileFormat.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr std::uint8_t kMaximumLength = 255;

} // namespace

void O4ReadString(txeFileWalker* walker, std::int32_t capacity, std::string* field)
{
    std::int32_t length = 0;
    const std::uint8_t* bytes = txePeekBytes(walker, &length);
    if (!bytes)
        return;
    // The capacity includes the length byte, so 256 allows 255 characters and 32 allows 31.
    if (length > capacity)
        txeRefuseFile(walker);
    // The length byte may claim more than the run holds; the run bounds it.
    const std::int32_t stored = length == 0 ? 0 : std::min<std::int32_t>(bytes[0], length - 1);
    // A run of 6 bytes whose length byte says 9 gives 5 characters; a zero byte among them ends
    // the string earlier.
    const auto* characters = reinterpret_cast<const char*>(bytes + 1);
    const auto* zero = static_cast<const char*>(std::memchr(characters, 0, static_cast<std::size_t>(stored)));
    field->assign(characters, zero ? zero : characters + stored);
    txeUnpackBytes(walker, nullptr, 0);
}

void O4WriteString(txeFileWalker* walker, const std::string& field)
{
    // The length has to fit one byte, so a string of 300 characters is cut to 255; with its length
    // byte it then just fills kO4StringBuffer.
    const auto length = static_cast<std::uint8_t>(std::min<std::size_t>(field.size(), kMaximumLength));
    std::string bytes(1, static_cast<char>(length));
    bytes.append(field, 0, length);
    txePackBytes(walker, bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

void O4ReadName(txeFileWalker* walker, O4PackObject* record)
{
    std::string name;
    O4ReadString(walker, kO4StringBuffer, &name);
    record->SetName(name);
}

void O4SkipBytes(txeFileWalker* walker)
{
    txeUnpackBytes(walker, nullptr, 0);
}

void O4ReadRecord(txeFileWalker* walker, O4PackObject* record)
{
    if (!O4NextIsBytes(walker))
        return;
    // The nested bytes get their own walker, so the record's reader works within them and the
    // outer walker is left at the field behind the run.
    O4ItemData data(txeGetMemoryOwner(walker->buffer));
    data.Fill(walker);
    record->ReadFields(data.Walker());
}

void O4WriteRecord(txeFileWalker* walker, const O4PackObject& record)
{
    const txeMemory bytes = record.Pack(txeGetMemoryOwner(walker->buffer));
    txePackArray(walker, bytes);
    // The packed memory is this function's to dispose of once its bytes are in the outer record.
    txeDisposeMemory(bytes);
}

bool O4NextIsBytes(const txeFileWalker* walker)
{
    std::int32_t length = 0;
    return txePeekBytes(walker, &length) != nullptr;
}

std::int16_t O4ReadShort(txeFileWalker* walker)
{
    // Keeps the low 16 bits: a stored 40000 comes back as -25536.
    return static_cast<std::int16_t>(txeUnpackNumber(walker));
}

void O4WriteShort(txeFileWalker* walker, std::int32_t value)
{
    txePackNumber(walker, kTxeShort, static_cast<std::int16_t>(value));
}

std::int32_t O4ReadLong(txeFileWalker* walker)
{
    return txeUnpackNumber(walker);
}

void O4WriteLong(txeFileWalker* walker, std::int32_t value)
{
    txePackNumber(walker, kTxeLong, value);
}

std::vector<std::uint8_t> O4ReadBytes(txeFileWalker* walker, std::int32_t length)
{
    std::int32_t stored = 0;
    const std::uint8_t* bytes = txePeekBytes(walker, &stored);
    // Unlike in the string reader, a missing run is refused here as well as one of the wrong
    // length.
    if (!bytes || stored != length)
        txeRefuseFile(walker);
    std::vector<std::uint8_t> result(bytes, bytes + stored);
    txeUnpackBytes(walker, nullptr, 0);
    return result;
}
