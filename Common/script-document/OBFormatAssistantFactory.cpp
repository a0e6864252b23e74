#include "Common/script-document/OBFormatAssistantFactory.h"

OBFormatAssistantFactory& OBFormatAssistantFactory::Get()
{
    OBFormatAssistantFactory* factory = Instance();
    OB_ASSERT(factory != nullptr, "Common/OBFormatAssistantFactory.cpp");
    return *factory;
}
