/*
 * Passes the cursor kind on, or does nothing without a user interaction object.
 */
#include "Core/Common/OBCursor.h"

#include "Core/Common/OBUserInteraction.h"

void OBSetCursor(std::int32_t kind)
{
    if (OBUserInteraction* interaction = OBUserInteraction::Instance())
        interaction->SetCursor(kind);
}
