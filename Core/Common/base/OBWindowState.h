// A window's stored placement: content bounds, mode and visibility.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>

class OBWindowState : public OBStreamObject {
public:
    // The mode of a state that must not be applied.
    static constexpr std::int32_t kUnusedMode = 3;

    OBWindowState() = default;
    OBWindowState(std::int32_t mode, const OBGenericRect<std::int32_t>& bounds, bool visible)
        : mBounds(bounds), mMode(mode), mVisible(visible)
    {
    }

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    bool IsApplicable() const { return mMode != kUnusedMode; }

    OBGenericRect<std::int32_t> mBounds;
    std::int32_t mMode = kUnusedMode;
    bool mVisible = false;
};

// The bounds moved, and shrunk when larger, so that they lie wholly inside the screen's area:
// a placement saved on a larger or since removed screen stays reachable.
OBGenericRect<std::int32_t> OBKeepOnScreen(const OBGenericRect<std::int32_t>& bounds,
                                           const OBGenericRect<std::int32_t>& screen);
