/*
 * Turns a position into an offset: a stored number comes back as is, while a spec is resolved
 * through the accessor on each call.
 */
#include "Core/Common/text-services/OBTextPosition.h"

#include "Core/Common/text-services/OBRangeSpecAccessor.h"

OBTextPosition::OBTextPosition(std::int32_t offset) : mKind(Kind::Offset), mOffset(offset) {}

OBTextPosition::OBTextPosition(const OBRangeSpecStartOrEnd& spec)
    : mKind(Kind::EndOfSpec), mSpec(spec)
{
}

std::int32_t OBTextPosition::GetOffset(OBRangeSpecAccessor& accessor) const
{
    if (mKind == Kind::Offset)
        return mOffset;
    // The offset is the start of the resolved range, whichever end the spec names.
    return mSpec.GetRange(accessor).mStart;
}
