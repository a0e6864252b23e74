// An ordered list of rectangles with their bounds: the platform-neutral form of a text area,
// such as a selection's highlight with one rectangle per line.
#pragma once

#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/OBRegion.h"

#include <vector>

class OBShape {
public:
    OBShape() = default;
    virtual ~OBShape() = default;

    // Keeps the gap-closing setting.
    void Reset();
    // While gaps are closed, each rectangle's bottom is moved to the next one's top, so that
    // lines of a highlight meet.
    void AddRect(const OBGenericRect<int>& rect);
    void SetCloseGaps(bool close) { mCloseGaps = close; }

    OBRegion ToRegion() const;

    const std::vector<OBGenericRect<int>>& GetRects() const { return mRects; }
    // All zero when there are no rectangles; leading empty rectangles do not count.
    const OBGenericRect<int>& GetBounds() const { return mBounds; }

private:
    void CloseGaps();
    void ComputeBounds();

    std::vector<OBGenericRect<int>> mRects;
    OBGenericRect<int> mBounds;
    bool mCloseGaps = true;
};
