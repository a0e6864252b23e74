/*
 * Hands out the installed document dialog factory, asserting first that there is one.
 */
#include "Core/Common/questions/OBCommonDialogFactory.h"

OBCommonDialogFactory& OBCommonDialogFactory::Get()
{
    OBCommonDialogFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Core/Common/questions/OBCommonDialogFactory.cpp");
    return *factory;
}
