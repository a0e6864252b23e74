/*
 * Forwards a cursor request to the user-interface service, if there is one.
 */
#include "Core/Common/graphics/OBCursor.h"

#include "Core/Common/questions/OBUserInteraction.h"

void OBSetCursor(std::int32_t kind)
{
    if (OBUserInteraction* interaction = OBUserInteraction::Instance())
        interaction->SetCursor(kind);
}
