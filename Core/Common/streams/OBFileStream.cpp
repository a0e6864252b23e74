/*
 * Puts a single memory block between callers and the platform's file. A write lands in the held
 * block while it fits and otherwise forces the block out; a read is served from the held block or
 * refills it from the current position. The stream keeps its own position and size, so the file is
 * moved only just before a transfer. Pending bytes must be flushed before the write position
 * leaves the held block.
 */
#include "Core/Common/streams/OBFileStream.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBStreamFactory.h"

#include <algorithm>
#include <cstring>
#include <limits>

namespace {
constexpr const char* kSource = "Core/Common/streams/OBFileStream";
}

OBFileStream::OBFileStream(std::unique_ptr<OBFileStreamImp> file, OBFileStreamMode mode)
    : mFile(std::move(file)), mMode(mode)
{
    mOpenError = mFile->Open(mode);
    if (mOpenError != 0)
        return;
    mPosition = mFile->GetPosition();
    mSize = mFile->GetSize();
    if (mode == OBFileStreamMode::kWrite)
        mWriteBuffer = std::make_unique<std::uint8_t[]>(kBlockSize);
    else
        mReadBuffer = std::make_unique<std::uint8_t[]>(kBlockSize);
}

OBFileStream::OBFileStream(const OBFile& file, OBFileStreamMode mode)
    : OBFileStream(OBStreamFactory::Get().Create(file), mode)
{
}

OBFileStream::~OBFileStream()
{
    if (mOpenError != 0)
        return;
    try {
        Flush();
    } catch (const OBException&) {
        // A destructor cannot report; writers call Flush themselves before they trust the file.
    }
    mFile->Close();
}

void OBFileStream::RequireOpen() const
{
    if (mOpenError != 0)
        throw OBFileException(mOpenError);
}

void OBFileStream::Advance(std::int32_t count)
{
    mPosition += count;
    mSize = std::max(mSize, mPosition);
}

void OBFileStream::WriteThrough(const void* bytes, std::int32_t count)
{
    mFile->SetPosition(mPosition);
    mFile->Write(bytes, count);
}

void OBFileStream::Write(const void* bytes, std::int32_t count)
{
    // The block exists only after a successful open in write mode, so a stream that failed to open
    // stops here too.
    OB_ASSERT(mWriteBuffer, kSource);
    if (count <= 0)
        return;
    OB_ASSERT(std::int64_t{mPosition} + count <= std::numeric_limits<std::int32_t>::max(), kSource);
    if (HoldsWriteBlock()) {
        const std::int32_t offset = mPosition - mWriteStart;
        // The offset is at most the held length, because SetPosition flushes when it leaves the
        // block, so no unwritten gap arises inside it. With 10000 bytes held and the position at
        // their end, 200 more fit and 300 do not.
        if (offset >= 0 && offset + count <= kBlockSize) {
            std::memcpy(mWriteBuffer.get() + offset, bytes, static_cast<std::size_t>(count));
            mWriteLength = std::max(mWriteLength, offset + count);
            Advance(count);
            return;
        }
        Flush();
    }
    if (count >= kBlockSize) {
        WriteThrough(bytes, count);
    } else {
        mWriteStart = mPosition;
        std::memcpy(mWriteBuffer.get(), bytes, static_cast<std::size_t>(count));
        mWriteLength = count;
    }
    Advance(count);
}

void OBFileStream::Flush()
{
    if (!HoldsWriteBlock())
        return;
    mFile->SetPosition(mWriteStart);
    mFile->Write(mWriteBuffer.get(), mWriteLength);
    // Cleared only after the write: when that throws, the block stays held and the destructor
    // tries it once more.
    mWriteStart = kEmptyStart;
    mWriteLength = 0;
}

void OBFileStream::DropReadBlock()
{
    mReadStart = kEmptyStart;
    mReadEnd = 0;
}

void OBFileStream::Read(void* buffer, std::int32_t count)
{
    OB_ASSERT(mReadBuffer, kSource);
    if (count <= 0)
        return;
    if (std::int64_t{mPosition} + count > mSize)
        OBThrowCorruptedFile();
    if (HoldsReadBlock()) {
        // Only a request that lies wholly in the block is served from it. With bytes 0 to 10239
        // held, four bytes at 10238 drop the block and refill it from 10238.
        if (mPosition >= mReadStart && mPosition + count <= mReadEnd) {
            std::memcpy(buffer, mReadBuffer.get() + (mPosition - mReadStart),
                        static_cast<std::size_t>(count));
            mPosition += count;
            return;
        }
        DropReadBlock();
    }
    mFile->SetPosition(mPosition);
    if (count >= kBlockSize) {
        mFile->Read(buffer, count);
    } else {
        // Reading ahead stops at the end of the file, because the platform's Read throws when it
        // cannot fill its buffer.
        const std::int32_t ahead = std::min(mSize - mPosition, kBlockSize);
        mFile->Read(mReadBuffer.get(), ahead);
        mReadStart = mPosition;
        mReadEnd = mPosition + ahead;
        std::memcpy(buffer, mReadBuffer.get(), static_cast<std::size_t>(count));
    }
    mPosition += count;
}

void OBFileStream::SetPosition(std::int32_t position)
{
    if (mMode == OBFileStreamMode::kRead) {
        if (!(HoldsReadBlock() && mReadStart <= position && position <= mReadEnd))
            DropReadBlock();
    } else if (!(HoldsWriteBlock() && mWriteStart <= position &&
                 position <= mWriteStart + mWriteLength)) {
        Flush();
    }
    mPosition = position;
}

void OBFileStream::SetSize(std::int32_t size)
{
    if (size < mSize) {
        DropReadBlock();
        // Pending bytes go out first; written after the cut, they could lengthen the file again.
        Flush();
        mFile->SetSize(size);
    }
    mSize = size;
}
