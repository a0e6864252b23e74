/*
 * Turns counts, texts and numbers into the fields of the binary tag form and back. Writers check a
 * size before they write its field. Readers do not throw when the stream runs out: they go by its
 * error state, which CheckSupplied turns into an exception once a list has been read.
 */
#include "tagging/model/TagBinaryForm.h"

namespace TagBinaryForm {

void WriteBound(BinaryStream& stream, std::size_t count, std::string_view listName)
{
    if (count > kMaximumEntries)
        throw TagFormatException("A tag file cannot store more than " + std::to_string(kMaximumEntries) +
                                 " entries in the " + std::string(listName) + ".");
    // The count is made signed before 1 is taken off, so 0 gives -1; the maximum of 32768 gives
    // 32767, the largest value the field holds.
    stream.WriteShort(static_cast<std::int16_t>(static_cast<std::int32_t>(count) - 1));
}

void WriteText(BinaryStream& stream, std::string_view text, std::string_view listName)
{
    if (text.size() > kMaximumTextBytes)
        throw TagFormatException("A tag file cannot store a text of more than " + std::to_string(kMaximumTextBytes) +
                                 " bytes in the " + std::string(listName) + ".");
    stream.WriteShort(static_cast<std::int16_t>(text.size()));
    stream.Write(text);
}

void WriteNumbers(BinaryStream& stream, const std::vector<std::int32_t>& numbers, std::string_view listName)
{
    WriteBound(stream, numbers.size(), listName);
    for (const std::int32_t number : numbers)
        stream.WriteLong(number);
}

std::int32_t ReadNumber(BinaryStream& stream, TagFileType generation)
{
    // The bytes FF FF give 65535 in the first generation, not -1.
    return generation == TagFileType::TAG ? stream.ReadUShort() : stream.ReadLong();
}

std::int32_t ReadCount(BinaryStream& stream)
{
    const std::int32_t bound = stream.ReadShort();
    return bound < 0 ? 0 : bound + 1;
}

std::string ReadText(BinaryStream& stream)
{
    return stream.Read(stream.ReadShort());
}

std::vector<std::int32_t> ReadNumbers(BinaryStream& stream, TagFileType generation)
{
    std::vector<std::int32_t> numbers;
    // Without the error test a damaged bound could add up to 32768 numbers that the stream never
    // held.
    for (std::int32_t count = ReadCount(stream); count > 0 && !stream.ReadError(); --count)
        numbers.push_back(ReadNumber(stream, generation));
    return numbers;
}

void CheckSupplied(const BinaryStream& stream, std::string_view listName)
{
    if (stream.ReadError())
        throw TagFormatException("The tag file ends inside the " + std::string(listName) + ".");
}

} // namespace TagBinaryForm
