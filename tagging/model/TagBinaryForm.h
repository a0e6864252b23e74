// What the lists of a binary tag document share: big-endian numbers whose width follows the generation,
// a list's 16-bit bound (the number of entries minus one, -1 for none) and texts behind a 16-bit length,
// as Mac OS Roman bytes. Writers refuse what those fields cannot hold rather than wrap it; list readers
// refuse a list that the stream ends inside.
#pragma once

#include "platform/rbframework/BinaryStream.h"
#include "tagging/model/TagFileType.h"
#include "tagging/model/TagFormatException.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace TagBinaryForm {

inline constexpr std::size_t kMaximumEntries = 32768;
inline constexpr std::size_t kMaximumTextBytes = 32767;

// Throws TagFormatException naming the list beyond kMaximumEntries.
void WriteBound(BinaryStream& stream, std::size_t count, std::string_view listName);
// Throws TagFormatException naming the list beyond kMaximumTextBytes.
void WriteText(BinaryStream& stream, std::string_view text, std::string_view listName);
// A bound, then each number as 32 bits.
void WriteNumbers(BinaryStream& stream, const std::vector<std::int32_t>& numbers, std::string_view listName);

// Unsigned 16 bits in the first generation, signed 32 bits in the later ones.
std::int32_t ReadNumber(BinaryStream& stream, TagFileType generation);
// The number of entries that a bound announces; none for any bound below 0.
std::int32_t ReadCount(BinaryStream& stream);
// The bytes as they stand; empty for a negative length.
std::string ReadText(BinaryStream& stream);
// A bound, then that many numbers; stops where the stream fails.
std::vector<std::int32_t> ReadNumbers(BinaryStream& stream, TagFileType generation);
// Throws TagFormatException naming the list once the stream has failed.
void CheckSupplied(const BinaryStream& stream, std::string_view listName);

template <typename Record, typename WriteRecord>
void WriteList(BinaryStream& stream, const std::vector<std::shared_ptr<Record>>& list, std::string_view listName,
               WriteRecord writeRecord)
{
    WriteBound(stream, list.size(), listName);
    for (const std::shared_ptr<Record>& record : list)
        std::invoke(writeRecord, *record, stream);
}

// New records, each read by readRecord(record, stream, generation) (a function or a record's member);
// throws as CheckSupplied does.
template <typename Record, typename ReadRecord>
std::vector<std::shared_ptr<Record>> ReadList(BinaryStream& stream, TagFileType generation, std::string_view listName,
                                              ReadRecord readRecord)
{
    std::vector<std::shared_ptr<Record>> list;
    for (std::int32_t count = ReadCount(stream); count > 0 && !stream.ReadError(); --count) {
        auto record = std::make_shared<Record>();
        std::invoke(readRecord, *record, stream, generation);
        list.push_back(std::move(record));
    }
    CheckSupplied(stream, listName);
    return list;
}

} // namespace TagBinaryForm
