// An output stream: typed values written big-endian to a byte store, and nested objects written
// as a length followed by their body.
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
class OBIStream;
class OBMemObject;
class OBStreamIMP;
class OBStreamObject;

// The shift operators forward to the virtual writers, so a derived stream that overrides a writer
// changes the operator's output as well.
class OBOStream {
public:
    // Each constructor empties the store (through Reset); over a file, writing reports progress.
    explicit OBOStream(OBStreamIMP& store);
    // The buffer is held by reference and must outlive the stream.
    explicit OBOStream(OBMemObject& memory);
    explicit OBOStream(OBFileStream& file);
    OBOStream(const OBOStream&) = delete;
    OBOStream& operator=(const OBOStream&) = delete;
    // Defined in the source file because destroying mOwnedStore needs the complete OBStreamIMP,
    // which is only declared here.
    virtual ~OBOStream();

    // Later writes at an earlier position overwrite what is there; they do not insert.
    virtual void SetPosition(std::int32_t position);
    virtual std::int32_t GetPosition() const;
    virtual bool AtEnd() const;
    virtual std::int32_t GetSize() const;
    // Empties the store; kinds with a header write it again.
    virtual void Reset();
    // The same as Reset here; a derived stream can use it to begin another kind of document, as
    // OBODataStream does.
    virtual void Clear();
    // Bytes written directly to the store bypass the growth and progress steps of WriteBytes.
    virtual OBStreamIMP& GetStreamIMP();

    virtual void WriteByte(std::uint8_t value);
    virtual void WriteShort(std::int16_t value);
    virtual void WriteLong(std::int32_t value);
    virtual void WriteULong(std::uint32_t value);
    // Two bytes, 0 or 1.
    virtual void WriteBool(bool value);
    virtual void WriteInt(std::int32_t value);
    virtual void WriteUInt(std::uint32_t value);
    // A 4-byte length, then the bytes without a terminator: "ab" takes 6 bytes.
    virtual void WriteString(const std::string& text);
    virtual void WriteStdString(const OBString& text);
    virtual void WriteCString(const char* text);
    // Match this to its reader by element type, not by name: in OBIStream, a list of std::string
    // is read by ReadStringSet and a list of OBString by ReadStringVector.
    virtual void WriteStringVector(const std::vector<std::string>& texts);
    virtual void WriteStringSet(const std::vector<OBString>& texts);
    // The bytes that remain in the source, after their count.
    virtual void WriteStream(OBIStream& source);
    // The stored length covers the body only, not its own 4 bytes.
    virtual void WriteObject(const OBStreamObject& object);
    virtual void WriteBytes(const void* bytes, std::int32_t count);
    // Called before a named value, with EndField after it; OBNamedField makes both calls.
    virtual void BeginField(std::string_view name);
    virtual void EndField();

    // The type argument leaves no trace in the store: each pair is two 4-byte words.
    template <class T> void WritePair(const OBGenericPoint<T>& point);
    template <class T> void WritePair(const OBGenericDimension<T>& dimension);
    template <class T> void WritePair(const OBGenericRange<T>& range);
    // Stored as its four edges: left, top, right, bottom.
    template <class T> void WriteRect(const OBGenericRect<T>& rect);

    void StartProgress(std::int32_t expectedSize);
    void StopProgress();

    // The static type of the operand picks the stored width, so changing a field from int16_t to
    // int32_t changes the format from 2 bytes to 4.
    OBOStream& operator<<(std::uint8_t value) { WriteByte(value); return *this; }
    OBOStream& operator<<(std::int16_t value) { WriteShort(value); return *this; }
    OBOStream& operator<<(std::int32_t value) { WriteLong(value); return *this; }
    OBOStream& operator<<(std::uint32_t value) { WriteULong(value); return *this; }
    OBOStream& operator<<(bool value) { WriteBool(value); return *this; }
    OBOStream& operator<<(const std::string& text) { WriteString(text); return *this; }
    OBOStream& operator<<(const OBString& text) { WriteStdString(text); return *this; }
    // Without this overload a string literal would convert to bool in preference to std::string
    // and be stored as a flag.
    OBOStream& operator<<(const char* text) { WriteCString(text); return *this; }
    OBOStream& operator<<(const std::vector<std::string>& texts) { WriteStringVector(texts); return *this; }
    OBOStream& operator<<(const std::vector<OBString>& texts) { WriteStringSet(texts); return *this; }
    OBOStream& operator<<(const OBStreamObject& object) { WriteObject(object); return *this; }
    template <class T> OBOStream& operator<<(const OBGenericPoint<T>& point) { WritePair(point); return *this; }
    template <class T> OBOStream& operator<<(const OBGenericDimension<T>& size) { WritePair(size); return *this; }
    template <class T> OBOStream& operator<<(const OBGenericRange<T>& range) { WritePair(range); return *this; }
    template <class T> OBOStream& operator<<(const OBGenericRect<T>& rect) { WriteRect(rect); return *this; }

private:
    // Takes size_t so that the range check happens before the value is narrowed to 32 bits.
    void WriteLength(std::size_t length);
    void WritePairOfLongs(std::int32_t first, std::int32_t second);

    // Empty when the caller supplies the store. It must stay declared before mStore, because two
    // constructors initialise mStore from it and members are initialised in declaration order.
    std::unique_ptr<OBStreamIMP> mOwnedStore;
    OBStreamIMP* mStore;
    OBStreamProgressState mProgress;
};

template <class T> void OBOStream::WritePair(const OBGenericPoint<T>& point)
{
    WritePairOfLongs(point.mX, point.mY);
}

template <class T> void OBOStream::WritePair(const OBGenericDimension<T>& dimension)
{
    WritePairOfLongs(dimension.mWidth, dimension.mHeight);
}

template <class T> void OBOStream::WritePair(const OBGenericRange<T>& range)
{
    WritePairOfLongs(range.mStart, range.mEnd);
}

template <class T> void OBOStream::WriteRect(const OBGenericRect<T>& rect)
{
    // Position (10, 20) with size 30 by 40 is stored as 10, 20, 40, 60. The far edges wrap on
    // overflow, and ReadRect subtracts with the same wrapping, so the original width and height
    // come back.
    WritePairOfLongs(rect.mPosition.mX, rect.mPosition.mY);
    WritePairOfLongs(OBWrappingAdd(rect.mPosition.mX, rect.mDimension.mWidth),
                     OBWrappingAdd(rect.mPosition.mY, rect.mDimension.mHeight));
}

// A buffer as its size in 4 bytes, then its bytes.
OBOStream& operator<<(OBOStream& stream, const OBMemObject& memory);
