// A stream of bytes in memory, read and written at its position in big-endian order. Reading past the
// end yields 0 or nothing and sets the read error, which stays set: a short file never passes as data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

class BinaryStream {
public:
    explicit BinaryStream(std::string bytes = {}) : mBytes(std::move(bytes)) {}

    std::int16_t ReadShort();
    // The 16 bits unsigned, 0 to 65535.
    std::int32_t ReadUShort();
    std::int32_t ReadLong();
    // `count` bytes as they stand; nothing for a count of 0 or less.
    std::string Read(std::int32_t count);

    // Writing overwrites what lies at the position and extends the stream past its end.
    void WriteShort(std::int16_t value);
    void WriteLong(std::int32_t value);
    void Write(std::string_view bytes);

    std::int32_t Length() const { return static_cast<std::int32_t>(mBytes.size()); }
    std::int32_t Position() const { return static_cast<std::int32_t>(mPosition); }
    // Clamped to the stream.
    void SetPosition(std::int32_t position);
    bool AtEnd() const { return mPosition >= mBytes.size(); }
    [[nodiscard]] bool ReadError() const { return mReadError; }
    const std::string& Bytes() const { return mBytes; }

private:
    // The next `count` bytes, or nothing (and the error set) when fewer remain.
    std::string_view Take(std::size_t count);
    std::uint32_t ReadBigEndian(std::size_t count);
    void WriteBigEndian(std::uint32_t value, std::size_t count);

    std::string mBytes;
    std::size_t mPosition = 0;
    bool mReadError = false;
};
