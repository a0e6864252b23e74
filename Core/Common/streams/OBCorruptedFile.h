// The one error for stored data that cannot be what a writer of it wrote.
#pragma once

#include "Core/Common/base/OBException.h"

[[noreturn]] inline void OBThrowCorruptedFile()
{
    throw OBException("Corrupted file", 0);
}
