/*
 * Packs an item's numbers and byte strings into a stream of one-byte codes and hexadecimal digits,
 * and reads that stream back. Packing appends tokens at the walker's cursor, growing the buffer on
 * demand; txeFinishItemData then closes the stream, shortens its repeats and trims the buffer.
 * Unpacking takes its tokens through ParseToken, which checks syntax and bounds. A number equal to
 * the previous one is stored as a single repeat byte, so both sides carry lastValue along, and
 * fields have to be unpacked in the order they were packed.
 */
#include "text-engine/txeFileFormat.h"

#include "text-engine/txeFailure.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {

// Marks a number code as the previous value again, without digits: 0x81 repeats as a 16-bit
// number, 0x82 as a 32-bit one. With kRunBit also set, a count byte follows, so 0xC1 0x05 stands
// for five repeats.
constexpr std::uint8_t kRepeatBit = 0x80;
constexpr std::uint8_t kRunBit = 0x40;
constexpr std::uint8_t kMinus = '-';
constexpr std::uint8_t kComma = ',';
constexpr std::int32_t kMinimumRun = 3;
constexpr std::int32_t kMaximumRun = 127;
constexpr std::int32_t kMaximumDigits = 8;
// The longest number token: a code, a minus and eight digits.
constexpr std::int32_t kNumberRoom = 10;
constexpr std::int32_t kGrowStep = 300;
constexpr std::int32_t kBytesRoom = 11;
constexpr char kHexDigits[] = "0123456789ABCDEF";

enum class TokenKind { Number, Repeat, Run, Bytes, End, Bad };

// One token as it stands in the data; size is the bytes it occupies.
struct Token {
    TokenKind kind = TokenKind::Bad;
    std::uint8_t width = 0;  // 1 or 2: the low bits of the code
    std::int32_t size = 0;
    std::int32_t value = 0;  // a number's value, a run's count, a bytes token's length
    std::int32_t dataOffset = 0;
};

std::int32_t StrictDigit(std::uint8_t character)
{
    if (character >= '0' && character <= '9')
        return character - '0';
    if (character >= 'A' && character <= 'F')
        return character - 'A' + 10;
    return -1;
}

// Hexadecimal digits from the start, at most eight; the count read, 0 when there is none.
std::int32_t ParseDigits(const std::uint8_t* text, std::int32_t left, std::uint32_t* value)
{
    std::int32_t count = 0;
    *value = 0;
    while (count < left && StrictDigit(text[count]) >= 0) {
        // A ninth digit would overflow 32 bits, so it voids the number, even when the leading
        // digits are zeros.
        if (count == kMaximumDigits)
            return 0;
        *value = *value * 16 + static_cast<std::uint32_t>(StrictDigit(text[count]));
        ++count;
    }
    return count;
}

// The caller has already matched the code byte, so reading starts behind it. The bytes 01 2D 31
// 46, that is the code and then -1F, give size 4 and value -31.
Token ParseNumber(const std::uint8_t* data, std::int32_t left, Token token)
{
    std::int32_t at = 1;
    const bool negative = at < left && data[at] == kMinus;
    if (negative)
        ++at;
    std::uint32_t magnitude = 0;
    const std::int32_t digits = ParseDigits(data + at, left - at, &magnitude);
    if (digits == 0)
        return Token{};
    token.kind = TokenKind::Number;
    token.size = at + digits;
    // Negating as unsigned lets -80000000 reach the smallest 32-bit value without signed overflow.
    // Without a minus, magnitudes above 7FFFFFFF wrap, so FFFFFFFF reads as -1.
    token.value = static_cast<std::int32_t>(negative ? 0u - magnitude : magnitude);
    return token;
}

Token ParseBytes(const std::uint8_t* data, std::int32_t left)
{
    std::uint32_t length = 0;
    const std::int32_t digits = ParseDigits(data + 1, left - 1, &length);
    const std::int32_t comma = 1 + digits;
    if (digits == 0 || comma >= left || data[comma] != kComma)
        return Token{};
    // Compared as unsigned and before any conversion, so a length such as FFFFFFFF is refused
    // instead of turning negative. With 5 bytes left and the comma at offset 2, at most 2 payload
    // bytes fit.
    if (length > static_cast<std::uint32_t>(left - comma - 1))
        return Token{};
    Token token;
    token.kind = TokenKind::Bytes;
    token.value = static_cast<std::int32_t>(length);
    token.dataOffset = comma + 1;
    token.size = token.dataOffset + token.value;
    return token;
}

// The token at the start of the data; Bad when it is malformed or reaches past the data.
Token ParseToken(const std::uint8_t* data, std::int32_t left)
{
    if (left <= 0)
        return Token{};
    const std::uint8_t code = data[0];
    Token token;
    token.width = code & 0x0F;
    switch (code) {
    case kTxeEndCode:
        token.kind = TokenKind::End;
        token.size = 1;
        return token;
    case kTxeBytesCode:
        return ParseBytes(data, left);
    case kTxeShort:
    case kTxeLong:
        return ParseNumber(data, left, token);
    case kTxeShort | kRepeatBit:
    case kTxeLong | kRepeatBit:
        token.kind = TokenKind::Repeat;
        token.size = 1;
        return token;
    case kTxeShort | kRepeatBit | kRunBit:
    case kTxeLong | kRepeatBit | kRunBit:
        if (left < 2 || data[1] < kMinimumRun || data[1] > kMaximumRun)
            return Token{};
        token.kind = TokenKind::Run;
        token.size = 2;
        token.value = data[1];
        return token;
    default:
        return Token{};
    }
}

// The size a number has once unpacked, not the bytes its token occupies; limits and count checks
// are reckoned in this unit.
std::int32_t DeclaredSize(std::uint8_t width)
{
    return width == kTxeShort ? 2 : 4;
}

Token NextToken(const txeFileWalker* walker)
{
    const Token token = ParseToken(walker->cursor, walker->bytesLeft);
    if (token.kind == TokenKind::Bad)
        txeRefuseFile(walker);
    return token;
}

// The three fields move together; position is the one that outlives a move of the buffer, and Grow
// rebuilds the cursor from it.
void Advance(txeFileWalker* walker, std::int32_t count)
{
    walker->cursor += count;
    walker->bytesLeft -= count;
    walker->position += count;
}

// Leaves at least needed bytes at the cursor, provided step is no smaller than needed. Pointers
// into the buffer taken before the call must not be used afterwards, as the memory may have moved.
void Grow(txeFileWalker* walker, std::int32_t needed, std::int32_t step)
{
    if (walker->bytesLeft >= needed)
        return;
    txeUnuseMemory(walker->buffer);
    // The record count is used as a byte count, which takes a buffer of one-byte records. With a
    // step of 300, a buffer of 300 grows to 600 and one of 2000 to 3000.
    const std::int32_t held = txeGetRecordCount(walker->buffer);
    // By half again at least, so that a long item is not copied once for every few numbers packed into it.
    const std::int32_t grown = std::max(step, std::min(held / 2, std::numeric_limits<std::int32_t>::max() - held));
    txeSetMemorySize(walker->buffer, held + grown);
    walker->cursor = static_cast<std::uint8_t*>(txeRecordPointer(walker->buffer, walker->position, txeBeginUse::Yes));
    walker->bytesLeft += grown;
}

// Does not check for room; the caller reserves it with Grow.
void Put(txeFileWalker* walker, std::uint8_t byte)
{
    *walker->cursor = byte;
    Advance(walker, 1);
}

void PutHex(txeFileWalker* walker, std::uint32_t value)
{
    int shift = 28;
    while (shift > 0 && (value >> shift) == 0)
        shift -= 4;
    for (; shift >= 0; shift -= 4)
        Put(walker, static_cast<std::uint8_t>(kHexDigits[(value >> shift) & 0xF]));
}

// Leaves lastCode and lastValue alone, as unpacking bytes does, so a number behind the bytes can
// still repeat the one before them. Five bytes are written as 00, the digit 5, a comma and the
// payload.
void PutBytesToken(txeFileWalker* walker, const void* bytes, std::int32_t length)
{
    Grow(walker, length + kBytesRoom, length + kBytesRoom + kGrowStep);
    Put(walker, kTxeBytesCode);
    PutHex(walker, static_cast<std::uint32_t>(length));
    Put(walker, kComma);
    if (length > 0)
        std::memcpy(walker->cursor, bytes, static_cast<std::size_t>(length));
    Advance(walker, length);
}

// Copies the tokens from the walker's start down over themselves, each sequence of three or more equal repeat
// bytes becoming a run; the new end.
std::int32_t CompressRepeats(std::uint8_t* data, std::int32_t start, std::int32_t end)
{
    std::int32_t read = start;
    // The write position never passes the read position, because a two-byte run replaces at least
    // three bytes; that is what makes working in place possible.
    std::int32_t write = start;
    while (read < end) {
        // Stepping by whole tokens keeps payload bytes that happen to equal a repeat code from
        // being taken for repeats.
        const Token token = ParseToken(data + read, end - read);
        if (token.kind == TokenKind::Bad)
            break;
        std::int32_t size = token.size;
        if (token.kind == TokenKind::Repeat) {
            std::int32_t same = 1;
            // Comparing whole codes keeps 0x81 and 0x82 in separate runs. Of 130 equal repeats,
            // 127 go into a first run and the other 3 into a second.
            while (same < kMaximumRun && read + same < end && data[read + same] == data[read])
                ++same;
            if (same >= kMinimumRun) {
                data[write] = static_cast<std::uint8_t>(data[read] | kRunBit);
                data[write + 1] = static_cast<std::uint8_t>(same);
                read += same;
                write += 2;
                continue;
            }
            size = same;
        }
        // Before the first run, every token already stands where it belongs.
        if (write != read)
            std::memmove(data + write, data + read, static_cast<std::size_t>(size));
        read += size;
        write += size;
        if (token.kind == TokenKind::End)
            break;
    }
    return write;
}

void CountAgainstLimit(txeFileWalker* walker, std::uint8_t width)
{
    if (walker->sizeLimit != 0)
        walker->sizeConsumed += DeclaredSize(width);
}

} // namespace

// Fills each field from its last digit backwards, padded with zeros: 4 digits of key, 8 of length,
// 8 of parameter. Negative values appear in two's complement, so key -1 becomes FFFF.
void txeFormatItemHeader(const txeItemHeader& header, std::uint8_t text[kTxeItemHeaderBytes])
{
    const auto put = [&](std::int32_t at, std::int32_t digits, std::uint32_t value) {
        for (std::int32_t index = digits - 1; index >= 0; --index, value >>= 4)
            text[at + index] = static_cast<std::uint8_t>(kHexDigits[value & 0xF]);
    };
    put(0, 4, static_cast<std::uint16_t>(header.key));
    put(4, 8, static_cast<std::uint32_t>(header.length));
    put(12, 8, static_cast<std::uint32_t>(header.parameter));
}

// The fields are collected apart and stored only after the checks, so a refused header leaves the
// output unchanged.
bool txeParseItemHeader(const std::uint8_t text[kTxeItemHeaderBytes], txeItemHeader* header)
{
    std::uint32_t fields[3] = {};
    const std::int32_t widths[3] = {4, 8, 8};
    std::int32_t at = 0;
    for (int field = 0; field < 3; ++field) {
        for (std::int32_t digit = 0; digit < widths[field]; ++digit, ++at) {
            const std::int32_t value = StrictDigit(text[at]);
            if (value < 0)
                return false;
            fields[field] = fields[field] * 16 + static_cast<std::uint32_t>(value);
        }
    }
    if (fields[1] > static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max()))
        return false;
    header->key = static_cast<std::int16_t>(fields[0]);
    header->length = static_cast<std::int32_t>(fields[1]);
    header->parameter = static_cast<std::int32_t>(fields[2]);
    return true;
}

bool txeIsWellFormedItem(const std::uint8_t* data, std::int32_t length)
{
    std::int32_t at = 0;
    while (at < length) {
        const Token token = ParseToken(data + at, length - at);
        if (token.kind == TokenKind::Bad)
            return false;
        at += token.size;
        if (token.kind == TokenKind::End)
            return at == length;
    }
    return false;
}

void txeEndFileWalker(txeFileWalker* walker)
{
    if (walker->buffer != kTxeNoMemory)
        txeUnuseMemory(walker->buffer);
    walker->buffer = kTxeNoMemory;
    walker->cursor = nullptr;
}

void txePackNumber(txeFileWalker* walker, std::uint8_t code, std::int32_t value)
{
    Grow(walker, kNumberRoom, kGrowStep);
    // A lastCode of 0 means that no number came before, so a first value of 0 is written out. Only
    // the values are compared, and the new code is kept: 5 as short, 5 as short and 5 as long give
    // 01 35 81 82.
    if (walker->lastCode != 0 && value == walker->lastValue) {
        Put(walker, static_cast<std::uint8_t>(code | kRepeatBit));
    } else {
        Put(walker, code);
        std::uint32_t magnitude = static_cast<std::uint32_t>(value);
        if (value < 0) {
            Put(walker, kMinus);
            magnitude = 0u - magnitude;
        }
        PutHex(walker, magnitude);
    }
    walker->lastCode = code;
    walker->lastValue = value;
}

void txePackBytes(txeFileWalker* walker, const void* bytes, std::int32_t length)
{
    if (length > 0)
        PutBytesToken(walker, bytes, length);
}

void txePackEmptyBytes(txeFileWalker* walker)
{
    PutBytesToken(walker, nullptr, 0);
}

void txePackArray(txeFileWalker* walker, txeMemory array)
{
    if (array == kTxeNoMemory)
        return;
    txeMemoryUse<std::uint8_t> bytes(array);
    txePackBytes(walker, bytes.get(), txeGetMemorySize(array));
}

void txePackLongPoint(txeFileWalker* walker, const txePoint& point)
{
    txePackNumber(walker, kTxeLong, point.v);
    txePackNumber(walker, kTxeLong, point.h);
}

void txePackLongRect(txeFileWalker* walker, const txeRect& rect)
{
    for (const std::int32_t value : {rect.top, rect.left, rect.bottom, rect.right})
        txePackNumber(walker, kTxeLong, value);
}

void txePackColor(txeFileWalker* walker, const txeColor& color)
{
    for (const std::uint16_t value : {color.red, color.green, color.blue, color.spare})
        txePackNumber(walker, kTxeShort, value);
}

void txePackValues(txeFileWalker* walker, const std::int16_t* values, std::int32_t count)
{
    for (std::int32_t index = 0; index < count; ++index)
        txePackNumber(walker, kTxeShort, values[index]);
}

void txePackValues(txeFileWalker* walker, const std::int32_t* values, std::int32_t count)
{
    for (std::int32_t index = 0; index < count; ++index)
        txePackNumber(walker, kTxeLong, values[index]);
}

void txePackLineRecord(txeFileWalker* walker, const txeLineRecord& line)
{
    txePackNumber(walker, kTxeShort, line.start);
    // Taken as signed, so 0xFFFF is written as -1 rather than as four digits; the reader's cast
    // back to 16 bits restores it.
    txePackNumber(walker, kTxeShort, static_cast<std::int16_t>(line.tabValue));
    txePackNumber(walker, kTxeShort, line.baseline);
    txePackNumber(walker, kTxeShort, line.flags);
    // The short code sets the declared size only; PutHex writes as many digits as the value needs,
    // so an index above FFFF is not cut.
    txePackNumber(walker, kTxeShort, static_cast<std::int32_t>(line.shapeIndex));
    txePackLongRect(walker, line.bounds);
}

void txeFinishItemData(txeFileWalker* walker)
{
    Grow(walker, 1, 1);
    Put(walker, kTxeEndCode);
    // The start of the buffer is found from the cursor, which must still match position.
    // Compression begins at walker->start, so bytes before it stay untouched.
    std::uint8_t* data = walker->cursor - walker->position;
    const std::int32_t end = CompressRepeats(data, walker->start, walker->position);
    txeUnuseMemory(walker->buffer);
    txeSetMemorySize(walker->buffer, end);
    walker->position = end;
    walker->bytesLeft = 0;
    walker->cursor = static_cast<std::uint8_t*>(txeRecordPointer(walker->buffer, end, txeBeginUse::Yes));
}

std::int32_t txeUnpackNumber(txeFileWalker* walker)
{
    // A run's token was passed when its first number was read, so the rest is served from the
    // counter before the cursor is looked at.
    if (walker->repeatsLeft > 0) {
        --walker->repeatsLeft;
        CountAgainstLimit(walker, walker->lastCode & 0x0F);
        return walker->lastValue;
    }
    if (walker->bytesLeft <= 0 || (walker->sizeLimit != 0 && walker->sizeConsumed >= walker->sizeLimit))
        return 0;
    const Token token = NextToken(walker);
    // The walker stays where it is: a bytes token remains for txeUnpackBytes, and at the end code
    // further calls give 0 again.
    if (token.kind == TokenKind::End || token.kind == TokenKind::Bytes) {
        walker->lastValue = 0;
        return 0;
    }
    CountAgainstLimit(walker, token.width);
    // This call delivers the first number of the run, so a count of 5 leaves 4. The value is the
    // one already in lastValue.
    if (token.kind == TokenKind::Run)
        walker->repeatsLeft = static_cast<std::uint16_t>(token.value - 1);
    else if (token.kind == TokenKind::Number)
        walker->lastValue = token.value;
    walker->lastCode = token.width;
    Advance(walker, token.size);
    return walker->lastValue;
}

const std::uint8_t* txePeekBytes(const txeFileWalker* walker, std::int32_t* length)
{
    *length = 0;
    // While a run is pending the cursor already stands behind it, and bytes found there would be
    // read ahead of their turn.
    if (walker->repeatsLeft > 0 || walker->bytesLeft <= 0)
        return nullptr;
    const Token token = NextToken(walker);
    if (token.kind != TokenKind::Bytes)
        return nullptr;
    *length = token.value;
    return walker->cursor + token.dataOffset;
}

std::int32_t txeUnpackBytes(txeFileWalker* walker, void* destination, std::int32_t capacity)
{
    std::int32_t length = 0;
    const std::uint8_t* bytes = txePeekBytes(walker, &length);
    if (!bytes)
        return -1;
    const std::int32_t stored = std::min(length, capacity);
    if (stored > 0)
        std::memcpy(destination, bytes, static_cast<std::size_t>(stored));
    // Moves past the whole token whatever was stored: 12 bytes into a capacity of 8 copy 8, skip 4
    // and return 12, which is how a caller can tell that some were dropped.
    Advance(walker, static_cast<std::int32_t>(bytes - walker->cursor) + length);
    return length;
}

std::int32_t txeUnpackMemory(txeFileWalker* walker, txeMemory array)
{
    std::int32_t length = 0;
    if (!txePeekBytes(walker, &length))
        return -1;
    const std::int32_t recordSize = txeGetRecordSize(array);
    // Rounds up to whole records: 10 bytes in 4-byte records make 3, and the clearing below leaves
    // the last 2 bytes zero.
    txeSetMemorySize(array, (length + recordSize - 1) / recordSize);
    {
        txeMemoryUse<std::uint8_t> bytes(array);
        std::memset(bytes.get(), 0, static_cast<std::size_t>(txeGetMemorySize(array)));
        txeUnpackBytes(walker, bytes.get(), length);
    }
    return length;
}

void txeUnpackLongPoint(txeFileWalker* walker, txePoint* point)
{
    point->v = txeUnpackNumber(walker);
    point->h = txeUnpackNumber(walker);
}

void txeUnpackLongRect(txeFileWalker* walker, txeRect* rect)
{
    for (std::int32_t* value : {&rect->top, &rect->left, &rect->bottom, &rect->right})
        *value = txeUnpackNumber(walker);
}

void txeUnpackColor(txeFileWalker* walker, txeColor* color)
{
    for (std::uint16_t* value : {&color->red, &color->green, &color->blue, &color->spare})
        *value = static_cast<std::uint16_t>(txeUnpackNumber(walker));
}

void txeUnpackValues(txeFileWalker* walker, std::int16_t* values, std::int32_t count)
{
    for (std::int32_t index = 0; index < count; ++index)
        values[index] = static_cast<std::int16_t>(txeUnpackNumber(walker));
}

void txeUnpackValues(txeFileWalker* walker, std::int32_t* values, std::int32_t count)
{
    for (std::int32_t index = 0; index < count; ++index)
        values[index] = txeUnpackNumber(walker);
}

void txeUnpackLineRecord(txeFileWalker* walker, txeLineRecord* line)
{
    line->start = static_cast<std::uint16_t>(txeUnpackNumber(walker));
    line->tabValue = static_cast<std::uint16_t>(txeUnpackNumber(walker));
    line->baseline = static_cast<std::int16_t>(txeUnpackNumber(walker));
    line->flags = static_cast<std::uint16_t>(txeUnpackNumber(walker));
    line->shapeIndex = static_cast<std::uint32_t>(txeUnpackNumber(walker));
    txeUnpackLongRect(walker, &line->bounds);
}

std::int32_t txeMeasureRemaining(const txeFileWalker* walker)
{
    std::int64_t total = static_cast<std::int64_t>(walker->repeatsLeft) * DeclaredSize(walker->lastCode & 0x0F);
    std::int32_t at = 0;
    while (at < walker->bytesLeft) {
        const Token token = ParseToken(walker->cursor + at, walker->bytesLeft - at);
        if (token.kind == TokenKind::Bad || token.kind == TokenKind::End)
            break;
        if (token.kind == TokenKind::Bytes)
            total += token.value;
        else if (token.kind == TokenKind::Run)
            total += static_cast<std::int64_t>(token.value) * DeclaredSize(token.width);
        else
            total += DeclaredSize(token.width);
        at += token.size;
    }
    // Summed in 64 bits and capped, because a single two-byte run can declare up to 508 bytes.
    return static_cast<std::int32_t>(std::min<std::int64_t>(total, std::numeric_limits<std::int32_t>::max()));
}

void txeCheckCount(const txeFileWalker* walker, std::int32_t count, std::int32_t recordSize)
{
    // The product is taken in 64 bits so that a large count cannot wrap to a small size. Four
    // records of 4 need 16 left; a count of 0 passes.
    if (count < 0 || static_cast<std::int64_t>(count) * recordSize > txeMeasureRemaining(walker))
        txeRefuseFile(walker);
}

void txeRefuseFile(const txeFileWalker* walker)
{
    // The memory globals come from the buffer, so this must not run after txeEndFileWalker has
    // cleared it.
    txeThrow(txeGetMemoryOwner(walker->buffer), kTxeBadFile, 0);
}
