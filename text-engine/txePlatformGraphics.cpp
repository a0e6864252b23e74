/*
 * Holds the one drawing layer of the process as a pointer it does not own; installing another
 * replaces it, and installing null removes it.
 */
#include "text-engine/txePlatformGraphics.h"

#include "Core/Common/base/OBException.h"

namespace {

txePlatformGraphics* gGraphics = nullptr;

} // namespace

void txeInstallPlatformGraphics(txePlatformGraphics* graphics)
{
    gGraphics = graphics;
}

bool txeHasPlatformGraphics()
{
    return gGraphics != nullptr;
}

txePlatformGraphics& txeGraphics()
{
    OB_ASSERT(gGraphics != nullptr, "text-engine/txePlatformGraphics");
    return *gGraphics;
}
