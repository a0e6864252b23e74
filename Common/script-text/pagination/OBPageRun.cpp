/*
 * Streams the four stored fields of a page run and compares runs by those same fields.
 */
#include "Common/script-text/pagination/OBPageRun.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

namespace {
void ReadUnsigned(OBIStream& stream, std::int32_t& value)
{
    // The casts carry negatives through the unsigned form: an unplaced -1 is written as 4294967295
    // and becomes -1 again here.
    auto stored = static_cast<std::uint32_t>(value);
    stream.ReadULong(stored);
    value = static_cast<std::int32_t>(stored);
}
} // namespace

void OBPageRun::Read(OBIStream& stream)
{
    ReadUnsigned(stream, mPosition);
    // Level index precedes lock level, as in Write; swapping one side alone would exchange them.
    ReadUnsigned(stream, mLevelIndex);
    ReadUnsigned(stream, mLockLevel);
    stream.ReadString(mPageNumber);
}

void OBPageRun::Write(OBOStream& stream) const
{
    stream.WriteULong(static_cast<std::uint32_t>(mPosition));
    stream.WriteULong(static_cast<std::uint32_t>(mLevelIndex));
    stream.WriteULong(static_cast<std::uint32_t>(mLockLevel));
    stream.WriteString(mPageNumber);
}

bool OBPageRun::SameAs(const OBPageRun& other) const
{
    return mPosition == other.mPosition && mLockLevel == other.mLockLevel && mLevelIndex == other.mLevelIndex &&
           mPageNumber == other.mPageNumber;
}
