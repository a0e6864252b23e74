/*
 * Streams a placement as rectangle, mode and visibility, in the same order both ways, and fits
 * stored bounds into a screen area.
 */
#include "Core/Common/base/OBWindowState.h"

#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"

void OBWindowState::Read(OBIStream& stream)
{
    std::uint32_t mode = static_cast<std::uint32_t>(mMode);
    stream.ReadRect(mBounds);
    stream.ReadULong(mode);
    stream.ReadBool(mVisible);
    mMode = static_cast<std::int32_t>(mode);
}

void OBWindowState::Write(OBOStream& stream) const
{
    stream.WriteRect(mBounds);
    stream.WriteULong(static_cast<std::uint32_t>(mMode));
    stream.WriteBool(mVisible);
}

OBGenericRect<std::int32_t> OBKeepOnScreen(const OBGenericRect<std::int32_t>& bounds,
                                           const OBGenericRect<std::int32_t>& screen)
{
    OBGenericRect<std::int32_t> kept = bounds;
    // Size goes first because the position limits below subtract it: on a screen from 0 to 1000, a
    // width of 1200 becomes 1000, and a left edge of 300 is then clamped between 0 and 0.
    kept.mDimension.mWidth = std::clamp(kept.mDimension.mWidth, 0, screen.mDimension.mWidth);
    kept.mDimension.mHeight = std::clamp(kept.mDimension.mHeight, 0, screen.mDimension.mHeight);
    kept.mPosition.mX = std::clamp(kept.Left(), screen.Left(), screen.Right() - kept.mDimension.mWidth);
    kept.mPosition.mY = std::clamp(kept.Top(), screen.Top(), screen.Bottom() - kept.mDimension.mHeight);
    return kept;
}
