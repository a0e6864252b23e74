/*
 * Hands free heap memory back through malloc_trim, asking for no extra room to be kept.
 */
#include "Core/Common/base/OBFreedMemory.h"

#include <malloc.h>

void OBReturnFreedMemory()
{
    malloc_trim(0);
}
