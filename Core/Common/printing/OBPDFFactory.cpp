/*
 * Gives access to the installed PDF factory, asserting before the pointer is used.
 */
#include "Core/Common/printing/OBPDFFactory.h"

OBPDFFactory& OBPDFFactory::Get()
{
    OBPDFFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/printing/OBPDFFactory.cpp");
    return *factory;
}
