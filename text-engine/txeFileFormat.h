// The key-tagged item format of engine files: item headers, and the walker that packs number and bytes tokens into
// one item's data and unpacks them again.
//
// Unpacking never reads outside the item: a token that would reach past it, or a code byte the format does not
// have, raises kTxeBadFile to the caller's try frame. Numbers missing at the end of an item read as 0, so that a
// reader built for a newer version reads an older file's missing trailing fields as 0.
#pragma once

#include "text-engine/txeRecords.h"

inline constexpr txeErrorCode kTxeStartAtEnd = -39;
inline constexpr txeErrorCode kTxeBadFile = 769;
inline constexpr txeErrorCode kTxeQuietStop = 1023;
inline constexpr txeErrorCode kTxeSettingsDiffer = 1027;
inline constexpr txeErrorCode kTxeOwnWriter = 1028;

inline constexpr std::int32_t kTxeItemHeaderBytes = 20;
inline constexpr std::int32_t kTxeFileVersion = 0x20001;
inline constexpr std::int32_t kTxeFileMagic = 0x77AA;
inline constexpr std::int16_t kTxeOpeningKey = -1;
inline constexpr std::int16_t kTxeClosingKey = -2;

// Token codes.
inline constexpr std::uint8_t kTxeShort = 0x01;
inline constexpr std::uint8_t kTxeLong = 0x02;
inline constexpr std::uint8_t kTxeBytesCode = 0x00;
inline constexpr std::uint8_t kTxeEndCode = 0x03;

struct txeItemHeader {
    std::int16_t key = 0;
    std::int32_t length = 0;
    std::int32_t parameter = 0;
};

void txeFormatItemHeader(const txeItemHeader& header, std::uint8_t text[kTxeItemHeaderBytes]);
// False when a digit is not 0-9 or A-F, or the length is negative.
bool txeParseItemHeader(const std::uint8_t text[kTxeItemHeaderBytes], txeItemHeader* header);
// True when the data is a sequence of well-formed tokens whose only end byte is the last byte.
bool txeIsWellFormedItem(const std::uint8_t* data, std::int32_t length);

// Ends the use of the buffer that txeInitFileWalker opened.
void txeEndFileWalker(txeFileWalker* walker);

// Writing: the buffer grows as needed; txeFinishItemData ends the item and compresses its repeats.
void txePackNumber(txeFileWalker* walker, std::uint8_t code, std::int32_t value);
void txePackBytes(txeFileWalker* walker, const void* bytes, std::int32_t length);
// An explicit empty token, for a field that must stay apart from the bytes fields behind it.
void txePackEmptyBytes(txeFileWalker* walker);
// The whole array as one bytes token; nothing for none.
void txePackArray(txeFileWalker* walker, txeMemory array);
void txePackLongPoint(txeFileWalker* walker, const txePoint& point);
void txePackLongRect(txeFileWalker* walker, const txeRect& rect);
void txePackColor(txeFileWalker* walker, const txeColor& color);
void txePackValues(txeFileWalker* walker, const std::int16_t* values, std::int32_t count);
void txePackValues(txeFileWalker* walker, const std::int32_t* values, std::int32_t count);
void txePackLineRecord(txeFileWalker* walker, const txeLineRecord& line);
void txeFinishItemData(txeFileWalker* walker);

std::int32_t txeUnpackNumber(txeFileWalker* walker);
// The next bytes token into at most capacity bytes, the surplus skipped; its length, or -1 (the walker unmoved)
// when the next token is not a bytes token.
std::int32_t txeUnpackBytes(txeFileWalker* walker, void* destination, std::int32_t capacity);
// The next bytes token's bytes and length without moving; null when the next token is not a bytes token.
const std::uint8_t* txePeekBytes(const txeFileWalker* walker, std::int32_t* length);
// Replaces the array with the next bytes token (ceil(length / record size) records); the length, or -1 when the
// next token is not a bytes token (the array unchanged).
std::int32_t txeUnpackMemory(txeFileWalker* walker, txeMemory array);
void txeUnpackLongPoint(txeFileWalker* walker, txePoint* point);
void txeUnpackLongRect(txeFileWalker* walker, txeRect* rect);
void txeUnpackColor(txeFileWalker* walker, txeColor* color);
void txeUnpackValues(txeFileWalker* walker, std::int16_t* values, std::int32_t count);
void txeUnpackValues(txeFileWalker* walker, std::int32_t* values, std::int32_t count);
void txeUnpackLineRecord(txeFileWalker* walker, txeLineRecord* line);
// The declared size of the tokens left (2 per 16-bit number, 4 per 32-bit, n per bytes token).
std::int32_t txeMeasureRemaining(const txeFileWalker* walker);
// Raises kTxeBadFile unless count records of the declared size each fit in what is left.
void txeCheckCount(const txeFileWalker* walker, std::int32_t count, std::int32_t recordSize);
[[noreturn]] void txeRefuseFile(const txeFileWalker* walker);
