#include "Core/Common/questions/OBCommonDialogFactory.h"

OBCommonDialogFactory& OBCommonDialogFactory::Get()
{
    OBCommonDialogFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/OBCommonDialogFactory.cpp");
    return *factory;
}
