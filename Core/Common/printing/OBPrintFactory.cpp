/*
 * Gives access to the platform's installed print factory, asserting that there is one.
 */
#include "Core/Common/printing/OBPrintFactory.h"

OBPrintFactory& OBPrintFactory::Get()
{
    OBPrintFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/printing/OBPrintFactory.cpp");
    return *factory;
}
