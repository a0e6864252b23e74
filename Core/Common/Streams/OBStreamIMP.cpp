/*
 * Raw reads and writes at this level throw OBAssert, whatever buffer or size is passed.
 */
#include "Core/Common/Streams/OBStreamIMP.h"

#include "Core/Common/OBException.h"

void OBStreamIMP::Read(void*, std::int32_t)
{
    throw OBAssert(__LINE__, "Core/Common/Streams/OBStreamIMP");
}

void OBStreamIMP::Write(const void*, std::int32_t)
{
    throw OBAssert(__LINE__, "Core/Common/Streams/OBStreamIMP");
}
