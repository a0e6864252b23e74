/*
 * Reaches the installed print factory, asserting that it exists before dereferencing it.
 */
#include "Core/Common/OBPrintFactory.h"

OBPrintFactory& OBPrintFactory::Get()
{
    OBPrintFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBPrintFactory.cpp");
    return *factory;
}
