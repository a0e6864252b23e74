#include "Core/Common/printing/OBPDFFactory.h"

OBPDFFactory& OBPDFFactory::Get()
{
    OBPDFFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBPDFFactory.cpp");
    return *factory;
}
