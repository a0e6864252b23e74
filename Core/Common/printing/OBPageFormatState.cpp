/*
 * Carries a document's page format from stream to stream as an opaque block: marker, flag, size,
 * then the bytes.
 */
#include "Core/Common/printing/OBPageFormatState.h"

#include "Core/Common/streams/OBCorruptedFile.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBPageFormatState::Read(OBIStream& stream)
{
    std::uint32_t marker = 0;
    stream.ReadULong(marker);
    if (marker != kPageFormatMarker)
        return;
    // Starts non-zero so that a flag left unset is refused below.
    std::uint32_t flag = 1;
    std::uint32_t size = 0;
    stream.ReadULong(flag);
    stream.ReadULong(size);
    if (flag != 0 || size == 0)
        return;
    // Checked before the allocation, so a damaged size cannot ask for a huge buffer.
    if (size > static_cast<std::uint32_t>(stream.GetRemaining()))
        OBThrowCorruptedFile();
    std::vector<std::uint8_t> data(size);
    stream.ReadBytes(data.data(), static_cast<std::int32_t>(size));
    // Members change only after the whole block is read; an early return or a throw keeps the
    // earlier format.
    mMarker = marker;
    mFlag = flag;
    mData = std::move(data);
}

void OBPageFormatState::Write(OBOStream& stream) const
{
    if (!HoldsPageFormat())
        return;
    stream.WriteULong(mMarker);
    stream.WriteULong(mFlag);
    stream.WriteULong(static_cast<std::uint32_t>(mData.size()));
    stream.WriteBytes(mData.data(), static_cast<std::int32_t>(mData.size()));
}
