/*
 * Wraps a drawing target by way of the installed factory, which is checked before use; copies
 * share one implementation object.
 */
#include "Core/Common/graphics/OBOffscreenGraphics.h"

namespace {

OBOffscreenGraphicsFactory& Factory()
{
    OBOffscreenGraphicsFactory* factory = OBOffscreenGraphicsFactory::Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBOffscreenGraphics");
    return *factory;
}

} // namespace

OBOffscreenGraphics::OBOffscreenGraphics(Drawing::Port* target)
    : mImp(Factory().NewOffscreenGraphicsImp(target))
{
}
