/*
 * Turns integers into bytes and back around one position that reads and writes share. Reads go
 * through Take, which moves past the bytes it hands out and alone sets the error; writes go
 * through Write. The position stays between 0 and the length, which the subtractions of it from
 * the size rely on.
 */
#include "platform/rbframework/BinaryStream.h"

#include <algorithm>

std::int16_t BinaryStream::ReadShort()
{
    return static_cast<std::int16_t>(ReadBigEndian(2));
}

std::int32_t BinaryStream::ReadUShort()
{
    // The widening keeps the bits unsigned: FF FE reads as 65534 here and as -2 through ReadShort.
    return static_cast<std::int32_t>(ReadBigEndian(2));
}

std::int32_t BinaryStream::ReadLong()
{
    return static_cast<std::int32_t>(ReadBigEndian(4));
}

std::string BinaryStream::Read(std::int32_t count)
{
    return count <= 0 ? std::string() : std::string(Take(static_cast<std::size_t>(count)));
}

void BinaryStream::WriteShort(std::int16_t value)
{
    WriteBigEndian(static_cast<std::uint16_t>(value), 2);
}

void BinaryStream::WriteLong(std::int32_t value)
{
    WriteBigEndian(static_cast<std::uint32_t>(value), 4);
}

void BinaryStream::Write(std::string_view bytes)
{
    // Only the part over existing bytes is replaced; the rest lengthens the stream: 4 bytes
    // written 1 before the end replace 1 and add 3.
    const std::size_t kept = std::min(bytes.size(), mBytes.size() - mPosition);
    mBytes.replace(mPosition, kept, bytes);
    mPosition += bytes.size();
}

void BinaryStream::SetPosition(std::int32_t position)
{
    mPosition = static_cast<std::size_t>(std::clamp(position, 0, Length()));
}

std::string_view BinaryStream::Take(std::size_t count)
{
    if (mReadError || count > mBytes.size() - mPosition) {
        mReadError = true;
        mPosition = mBytes.size();
        return {};
    }
    const std::string_view taken = std::string_view(mBytes).substr(mPosition, count);
    mPosition += count;
    return taken;
}

std::uint32_t BinaryStream::ReadBigEndian(std::size_t count)
{
    std::uint32_t value = 0;
    for (const char byte : Take(count))
        value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

void BinaryStream::WriteBigEndian(std::uint32_t value, std::size_t count)
{
    std::string bytes(count, '\0');
    for (std::size_t index = count; index-- > 0; value >>= 8)
        bytes[index] = static_cast<char>(value & 0xFF);
    Write(bytes);
}
