#include "Core/Common/strings/OBOmbrelString.h"

#include "Core/Common/strings/OBStringResourceMgr.h"

std::string OBOmbrelString(std::int32_t index)
{
    return OBGetResString({"Ombrel", index});
}
