/*
 * Hands out the installed factory, asserting before a null pointer could be dereferenced.
 */
#include "Common/script-document/OBFormatAssistantFactory.h"

OBFormatAssistantFactory& OBFormatAssistantFactory::Get()
{
    OBFormatAssistantFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Common/script-document/OBFormatAssistantFactory.cpp");
    return *factory;
}
