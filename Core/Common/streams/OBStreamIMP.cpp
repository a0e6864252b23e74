/*
 * Bodies for the two optional transfers: each ignores its arguments and throws, even for a count
 * of zero.
 */
#include "Core/Common/streams/OBStreamIMP.h"

#include "Core/Common/base/OBException.h"

void OBStreamIMP::Read(void*, std::int32_t)
{
    throw OBAssert(__LINE__, "Core/Common/streams/OBStreamIMP");
}

void OBStreamIMP::Write(const void*, std::int32_t)
{
    throw OBAssert(__LINE__, "Core/Common/streams/OBStreamIMP");
}
