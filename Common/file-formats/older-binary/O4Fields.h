// The field forms of the earliest binary generation's records over the engine's file walker: length-prefixed
// strings in a fixed buffer, nested records and whole byte runs. A field longer than its buffer or its item raises
// the engine's bad-file error; a missing field leaves the record's value as constructed.
#pragma once

#include "text-engine/txeRecords.h"

#include <cstdint>
#include <string>
#include <vector>

class O4PackObject;

inline constexpr std::int32_t kO4StringBuffer = 256;
inline constexpr std::int32_t kO4MarkBuffer = 32;

void O4ReadString(txeFileWalker* walker, std::int32_t capacity, std::string* field);
void O4WriteString(txeFileWalker* walker, const std::string& field);
// A string field that is the record's name.
void O4ReadName(txeFileWalker* walker, O4PackObject* record);
// A string field whose bytes are not used.
void O4SkipBytes(txeFileWalker* walker);
void O4ReadRecord(txeFileWalker* walker, O4PackObject* record);
void O4WriteRecord(txeFileWalker* walker, const O4PackObject& record);
// Whether the next field is a byte run (an optional field stands before a number).
bool O4NextIsBytes(const txeFileWalker* walker);
std::int16_t O4ReadShort(txeFileWalker* walker);
void O4WriteShort(txeFileWalker* walker, std::int32_t value);
std::int32_t O4ReadLong(txeFileWalker* walker);
void O4WriteLong(txeFileWalker* walker, std::int32_t value);
// A run of exactly the given length; a shorter or longer one is damage.
std::vector<std::uint8_t> O4ReadBytes(txeFileWalker* walker, std::int32_t length);
