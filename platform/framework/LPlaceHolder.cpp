/*
 * Fits the occupant to the placeholder's local area, and on removal clears its pointer while
 * passing ownership to the caller.
 */
#include "platform/framework/LPlaceHolder.h"

#include "platform/framework/URegistrar.h"

#include <utility>

LPlaceHolder::LPlaceHolder(LStream& stream) : LView(stream.RequireFrame(), stream.ReadPaneID()) {}

void LPlaceHolder::InstallOccupant(LPane& occupant)
{
    mOccupant = &occupant;
    occupant.SetFrame({0, 0, GetFrame().Height(), GetFrame().Width()});
}

std::unique_ptr<LPane> LPlaceHolder::RemoveOccupant()
{
    return RemoveSubPane(std::exchange(mOccupant, nullptr));
}
