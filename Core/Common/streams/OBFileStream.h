// An open file read or written through one block of 10240 bytes, so that the small field-by-field
// transfers of streams reach the file system in large pieces.
#pragma once

#include <cstdint>
#include <memory>

class OBFile;

enum class OBFileStreamMode : std::int32_t { kRead = 0, kWrite = 1 };

// The platform's file under a file stream. Read either fills the whole buffer or throws.
class OBFileStreamImp {
public:
    virtual ~OBFileStreamImp() = default;

    virtual void Write(const void* bytes, std::int32_t count) = 0;
    virtual void Read(void* buffer, std::int32_t count) = 0;
    virtual std::int32_t GetPosition() const = 0;
    virtual void SetPosition(std::int32_t position) = 0;
    virtual std::int32_t GetSize() const = 0;
    virtual void SetSize(std::int32_t size) = 0;
    // Forces what was written onto the disk.
    virtual void FlushVolume() = 0;
    // Answers the platform's error code, 0 when the file is open.
    virtual std::int32_t Open(OBFileStreamMode mode) = 0;
    virtual void Close() = 0;
};

// Invariant: only the block of the stream's mode exists, and a held write block covers the bytes
// [write start, write start + write length) with the position inside or at its end.
class OBFileStream {
public:
    // Opens the file; when that fails, GetOpenError says why and the stream must not be used.
    OBFileStream(std::unique_ptr<OBFileStreamImp> file, OBFileStreamMode mode);
    // Over the platform's file for the file object (OBStreamFactory).
    OBFileStream(const OBFile& file, OBFileStreamMode mode);
    OBFileStream(const OBFileStream&) = delete;
    OBFileStream& operator=(const OBFileStream&) = delete;
    // Writes the held block and closes; call Flush first to learn whether that write failed.
    virtual ~OBFileStream();

    virtual void Write(const void* bytes, std::int32_t count);
    // Throws "Corrupted file" when fewer than count bytes lie before the end.
    virtual void Read(void* buffer, std::int32_t count);
    virtual std::int32_t GetPosition() const { return mPosition; }
    virtual void SetPosition(std::int32_t position);
    virtual std::int32_t GetSize() const { return mSize; }

    // A smaller size reaches the file at once, a larger one when its bytes are written.
    void SetSize(std::int32_t size);
    [[nodiscard]] std::int32_t GetOpenError() const { return mOpenError; }
    // Throws the file exception of the open error when the file did not open.
    void RequireOpen() const;
    // Writes the held block to the file.
    void Flush();
    OBFileStreamImp& GetFileImp() { return *mFile; }

private:
    static constexpr std::int32_t kBlockSize = 10240;
    static constexpr std::int32_t kEmptyStart = 0x7FFFFFFF;

    bool HoldsReadBlock() const { return mReadStart != kEmptyStart; }
    bool HoldsWriteBlock() const { return mWriteStart != kEmptyStart; }
    void DropReadBlock();
    void Advance(std::int32_t count);
    void WriteThrough(const void* bytes, std::int32_t count);

    std::unique_ptr<OBFileStreamImp> mFile;
    OBFileStreamMode mMode;
    std::unique_ptr<std::uint8_t[]> mReadBuffer;
    std::unique_ptr<std::uint8_t[]> mWriteBuffer;
    std::int32_t mReadStart = kEmptyStart;
    std::int32_t mReadEnd = 0;
    std::int32_t mWriteStart = kEmptyStart;
    std::int32_t mWriteLength = 0;
    std::int32_t mPosition = 0;
    std::int32_t mSize = 0;
    std::int32_t mOpenError = 0;
};
