/*
 * Text fields are read one byte at a time up to the frame limit, and the first byte that does not
 * belong to a field is put back so that the next read starts on it. A number is read by skipping
 * white space, collecting a token and parsing it, and ReadShort narrows what ReadULong returns.
 * ReadLine instead takes whole blocks from the store and then moves the position back to the end
 * of the line.
 */
#include "Core/Common/streams/OBITextStream.h"

#include "Core/Common/streams/OBStreamIMP.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace {
constexpr std::int32_t kLineBlock = 100;

bool IsWhiteSpace(std::uint8_t byte)
{
    return std::isspace(byte) != 0;
}

bool IsLineEnd(char byte)
{
    return byte == '\r' || byte == '\n';
}

// "%d" as the C library reads it, refusing what does not fit in 32 bits.
std::int32_t ParseNumber(const std::string& token)
{
    const char* first = token.data();
    const char* last = first + token.size();
    // from_chars accepts a leading minus but not a plus, so the plus is dropped here.
    if (first != last && *first == '+')
        ++first;
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // A missing number, a lone sign and a value such as 2147483648 all give -1, the same result as
    // the text "-1".
    return error == std::errc() && end == last ? number : -1;
}
}

bool OBITextStream::ReadRawByte(std::uint8_t& byte)
{
    if (GetRawPosition() >= GetLimit())
        return false;
    GetStreamIMP().Read(&byte, 1);
    return true;
}

void OBITextStream::StepBack()
{
    // Valid only straight after ReadRawByte returned true; otherwise it would step onto a byte
    // that was already consumed.
    SetRawPosition(GetRawPosition() - 1);
}

void OBITextStream::SkipWhiteSpace()
{
    std::uint8_t byte;
    while (ReadRawByte(byte)) {
        if (!IsWhiteSpace(byte)) {
            StepBack();
            return;
        }
    }
}

std::string OBITextStream::ReadNumberToken()
{
    std::string token;
    std::uint8_t byte;
    while (ReadRawByte(byte)) {
        // A sign counts only as the first character, so "12-5" yields "12" and leaves "-5" unread.
        const bool isSign = (byte == '+' || byte == '-') && token.empty();
        if (!std::isdigit(byte) && !isSign) {
            StepBack();
            break;
        }
        token.push_back(static_cast<char>(byte));
    }
    return token;
}

void OBITextStream::ReadByte(std::uint8_t& value)
{
    ReadRawByte(value);
}

void OBITextStream::ReadShort(std::int16_t& value)
{
    std::uint32_t number = 0;
    ReadULong(number);
    // Only the low 16 bits are kept: 70000 becomes 4464, while -1 stays -1.
    value = static_cast<std::int16_t>(number);
}

void OBITextStream::ReadULong(std::uint32_t& value)
{
    SkipWhiteSpace();
    value = static_cast<std::uint32_t>(ParseNumber(ReadNumberToken()));
}

void OBITextStream::ReadStringNonEmpty(OBString& text)
{
    SkipWhiteSpace();
    std::uint8_t byte;
    while (ReadRawByte(byte)) {
        if (IsWhiteSpace(byte)) {
            StepBack();
            return;
        }
        text.push_back(static_cast<char>(byte));
    }
}

void OBITextStream::ReadLine(std::string& line)
{
    std::int32_t extraLines = 0;
    ReadLine(line, extraLines);
}

void OBITextStream::ReadLine(std::string& line, std::int32_t& extraLines)
{
    const std::int32_t start = GetRawPosition();
    line.clear();
    char block[kLineBlock];
    for (std::int32_t remaining = GetLimit() - start; remaining > 0;) {
        const std::int32_t count = std::min(remaining, kLineBlock);
        GetStreamIMP().Read(block, count);
        remaining -= count;
        const char* end = std::find_if(block, block + count, IsLineEnd);
        line.append(static_cast<const char*>(block), end);
        if (end != block + count)
            break;
    }
    // The last block usually runs past the line. From start 10, a line of 5 characters puts the
    // position at 15, on its line end.
    SetRawPosition(start + static_cast<std::int32_t>(line.size()));

    std::int32_t lineFeeds = 0;
    std::uint8_t byte;
    while (ReadRawByte(byte)) {
        if (!IsLineEnd(static_cast<char>(byte))) {
            StepBack();
            break;
        }
        // The loop also consumes the line's own end, hence the minus one below: "a\r\n\r\nb" has
        // two line feeds and gives 1. With no line feed at all, extraLines keeps the caller's
        // value.
        lineFeeds += byte == '\n' ? 1 : 0;
    }
    if (lineFeeds > 0)
        extraLines = lineFeeds - 1;
}
