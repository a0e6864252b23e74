/*
 * Pairs a region pointer with a flag that decides whether the destructor and assignment delete it.
 */
#include "Core/Common/graphics/OBRegion.h"

OBRegion::OBRegion() : mRegion(new QDRegion), mOwnership(OBRegionOwnership::Owned) {}

OBRegion::OBRegion(RgnHandle region, OBRegionOwnership ownership)
    : mRegion(region), mOwnership(ownership)
{
}

OBRegion::OBRegion(const OBGenericRect<int>& rect) : OBRegion()
{
    AddRect(rect);
}

OBRegion::OBRegion(const OBRegion& other)
    : mRegion(new QDRegion(*other.mRegion)), mOwnership(OBRegionOwnership::Owned)
{
}

OBRegion& OBRegion::operator=(const OBRegion& other)
{
    if (this == &other)
        return *this;
    // Copied before the old region is deleted, so a failed allocation leaves this object
    // unchanged.
    auto copy = std::make_unique<QDRegion>(*other.mRegion);
    if (mOwnership == OBRegionOwnership::Owned)
        delete mRegion;
    // A borrowed region is let go rather than overwritten, so its owner sees no change.
    mRegion = copy.release();
    mOwnership = OBRegionOwnership::Owned;
    return *this;
}

OBRegion::~OBRegion()
{
    if (mOwnership == OBRegionOwnership::Owned)
        delete mRegion;
}

void OBRegion::AddRect(const OBGenericRect<int>& rect)
{
    mRegion->Add(rect.ToQDRect());
}

void OBRegion::SubtractRect(const OBGenericRect<int>& rect)
{
    mRegion->Subtract(rect.ToQDRect());
}
