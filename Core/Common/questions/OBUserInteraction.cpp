/*
 * Gives access to the installed interaction service, asserting that one exists.
 */
#include "Core/Common/questions/OBUserInteraction.h"

OBUserInteraction& OBUserInteraction::Get()
{
    OBUserInteraction* service = Instance();
    OB_ASSERT(service != nullptr, "Core/Common/OBUserInteraction");
    return *service;
}
