/*
 * Asserts that a launcher is installed before dereferencing it.
 */
#include "Core/Common/base/OBApplicationLauncher.h"

OBApplicationLauncher& OBApplicationLauncher::Get()
{
    OB_ASSERT(Instance() != nullptr, "Core/Common/OBApplicationLauncher");
    return *Instance();
}
