/*
 * Hands out the installed factory and asserts when there is none.
 */
#include "Core/Common/graphics/OBGraphicsFactory.h"

OBGraphicsFactory& OBGraphicsFactory::Get()
{
    OBGraphicsFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBGraphicsFactory");
    return *factory;
}
