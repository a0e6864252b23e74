// An input stream: typed values read big-endian from a byte store, and nested objects read from
// length-framed bodies. Every read is bounded by the end of the open frame and of the store.
#pragma once

#include "Core/Common/strings/OBString.h"
#include "Core/Common/streams/OBGeometryDeclarations.h"
#include "Core/Common/streams/OBStreamProgress.h"
#include "Core/Common/streams/OBWrappingArithmetic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class OBFileStream;
class OBMemObject;
class OBOStream;
class OBStreamIMP;
class OBStreamObject;

class OBIStream {
public:
    // Over a store the caller keeps alive.
    explicit OBIStream(OBStreamIMP& store);
    explicit OBIStream(OBMemObject& memory);
    explicit OBIStream(OBFileStream& file);
    OBIStream(const OBIStream&) = delete;
    OBIStream& operator=(const OBIStream&) = delete;
    virtual ~OBIStream();

    virtual std::int32_t GetPosition() const;
    virtual void SetPosition(std::int32_t position);
    virtual bool AtEnd() const;
    virtual std::int32_t GetSize() const;
    // Position 0, no frame open.
    virtual void Rewind();
    virtual OBStreamIMP& GetStreamIMP();

    // Typed reads: when nothing is left to read in the frame they leave the target unchanged;
    // a value cut short by the end of the frame or store throws "Corrupted file".
    virtual void ReadByte(std::uint8_t& value);
    virtual void ReadShort(std::int16_t& value);
    virtual void ReadLong(std::int32_t& value);
    virtual void ReadULong(std::uint32_t& value);
    virtual void ReadBool(bool& value);
    virtual void ReadInt(std::int32_t& value);
    // A negative length leaves the text unchanged; 0 empties it.
    virtual void ReadString(std::string& text);
    // As ReadString, but a length of 0 also leaves the text unchanged.
    virtual void ReadStringNonEmpty(OBString& text);
    // Both append to the list.
    virtual void ReadStringVector(std::vector<OBString>& texts);
    virtual void ReadStringSet(std::vector<std::string>& texts);
    // A length-prefixed block copied into the output stream.
    virtual void ReadStream(OBOStream& output);
    // A length of -1 leaves the object as constructed; the stream ends after the frame either way.
    virtual void ReadObject(OBStreamObject& object);
    virtual void ReadBytes(void* buffer, std::int32_t count);
    // Binary streams store no field names: every field is read.
    virtual bool BeginField(std::string_view name);
    virtual void EndField();
    virtual bool CanRead() const;

    // A count of elements, each of which needs at least one length word.
    void ReadCount(std::uint32_t& count);

    template <class T> void ReadPair(OBGenericPoint<T>& point);
    template <class T> void ReadPair(OBGenericDimension<T>& dimension);
    template <class T> void ReadPair(OBGenericRange<T>& range);
    // Stored as its four edges: left, top, right, bottom.
    template <class T> void ReadRect(OBGenericRect<T>& rect);

    std::int32_t GetRawPosition() const;
    void SetRawPosition(std::int32_t position);
    // Where reading must stop: the end of the open frame or of the store, whichever comes first.
    std::int32_t GetLimit() const;
    std::int32_t GetRemaining() const;

    void StartProgress();
    void StopProgress();
    // Rewinds and copies the whole store.
    void CopyTo(OBOStream& output);

    OBIStream& operator>>(std::uint8_t& value) { ReadByte(value); return *this; }
    OBIStream& operator>>(std::int16_t& value) { ReadShort(value); return *this; }
    OBIStream& operator>>(std::int32_t& value) { ReadLong(value); return *this; }
    OBIStream& operator>>(std::uint32_t& value) { ReadULong(value); return *this; }
    OBIStream& operator>>(bool& value) { ReadBool(value); return *this; }
    OBIStream& operator>>(std::string& text) { ReadString(text); return *this; }
    OBIStream& operator>>(OBString& text) { ReadStringNonEmpty(text); return *this; }
    OBIStream& operator>>(std::vector<OBString>& texts) { ReadStringVector(texts); return *this; }
    OBIStream& operator>>(std::vector<std::string>& texts) { ReadStringSet(texts); return *this; }
    OBIStream& operator>>(OBStreamObject& object) { ReadObject(object); return *this; }
    template <class T> OBIStream& operator>>(OBGenericPoint<T>& point) { ReadPair(point); return *this; }
    template <class T> OBIStream& operator>>(OBGenericDimension<T>& size) { ReadPair(size); return *this; }
    template <class T> OBIStream& operator>>(OBGenericRange<T>& range) { ReadPair(range); return *this; }
    template <class T> OBIStream& operator>>(OBGenericRect<T>& rect) { ReadRect(rect); return *this; }

protected:
    // The least number of bytes one element of a counted list takes in this kind of stream.
    virtual std::int32_t GetMinimumElementSize() const { return 4; }
    // Throws "Corrupted file" when fewer than count bytes are left before the limit.
    void RequireRemaining(std::int64_t count) const;

private:
    // Reads count bytes when a read may start; false when nothing is left in the frame.
    bool ReadChecked(void* buffer, std::int32_t count);
    // Reads a length word and checks it; false when the length is negative or absent.
    bool ReadLength(std::int32_t& length);
    void ReadPairOfLongs(std::int32_t& first, std::int32_t& second);

    std::unique_ptr<OBStreamIMP> mOwnedStore;
    OBStreamIMP* mStore;
    std::int32_t mFrameEnd = -1;
    OBStreamProgressState mProgress;
};

template <class T> void OBIStream::ReadPair(OBGenericPoint<T>& point)
{
    ReadPairOfLongs(point.mX, point.mY);
}

template <class T> void OBIStream::ReadPair(OBGenericDimension<T>& dimension)
{
    ReadPairOfLongs(dimension.mWidth, dimension.mHeight);
}

template <class T> void OBIStream::ReadPair(OBGenericRange<T>& range)
{
    ReadPairOfLongs(range.mStart, range.mEnd);
}

template <class T> void OBIStream::ReadRect(OBGenericRect<T>& rect)
{
    std::int32_t left = rect.mPosition.mX;
    std::int32_t top = rect.mPosition.mY;
    std::int32_t right = OBWrappingAdd(rect.mPosition.mX, rect.mDimension.mWidth);
    std::int32_t bottom = OBWrappingAdd(rect.mPosition.mY, rect.mDimension.mHeight);
    ReadPairOfLongs(left, top);
    ReadPairOfLongs(right, bottom);
    rect.mPosition.mX = left;
    rect.mPosition.mY = top;
    rect.mDimension.mWidth = OBWrappingSubtract(right, left);
    rect.mDimension.mHeight = OBWrappingSubtract(bottom, top);
}

// A buffer stored as its size in 4 bytes, then its bytes; the buffer ends positioned at 0.
OBIStream& operator>>(OBIStream& stream, OBMemObject& memory);
