/*
 * Passes the store calls on to the file stream, which does the buffering and keeps the position
 * and size.
 */
#include "Core/Common/streams/OBFileStreamIMP.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBFileStream.h"

std::int32_t OBFileStreamIMP::GetPosition() const
{
    return mFile.GetPosition();
}

void OBFileStreamIMP::SetPosition(std::int32_t position)
{
    // A position equal to the size is allowed, since appending starts there. In a file of 100
    // bytes, 100 passes and 101 fails.
    OB_ASSERT(position >= 0 && position <= mFile.GetSize(), "Core/Common/streams/OBFileStreamIMP");
    if (position != mFile.GetPosition())
        mFile.SetPosition(position);
}

std::int32_t OBFileStreamIMP::GetSize() const
{
    return mFile.GetSize();
}

void OBFileStreamIMP::SetSize(std::int32_t size)
{
    if (size != mFile.GetSize())
        mFile.SetSize(size);
}

void OBFileStreamIMP::Read(void* buffer, std::int32_t count)
{
    mFile.Read(buffer, count);
}

void OBFileStreamIMP::Write(const void* bytes, std::int32_t count)
{
    mFile.Write(bytes, count);
}
