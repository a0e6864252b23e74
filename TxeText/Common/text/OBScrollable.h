// How panes scroll a text without knowing how it is laid out.
#pragma once

#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/values/OBGenericRect.h"

#include <cstdint>

class OBScrollable {
public:
    virtual ~OBScrollable() = default;

    virtual void ScrollToSelectionStart() = 0;
    // Brings the end of the selection that stays when it is extended into view.
    virtual void RevealAnchor() = 0;
    virtual bool CanAutoScrollHorizontally() = 0;
    virtual void SetAutoScrollHorizontally(bool allowed) = 0;
    virtual bool CanAutoScrollVertically() = 0;
    virtual void SetAutoScrollVertically(bool allowed) = 0;
    virtual void ScrollToRange(std::int32_t mode, const OBGenericRange<int>& range) = 0;
    // Scroll-bar part codes: 1 unit back, 2 unit forward, 3 page back, 4 page forward, 5 start, 6 end.
    virtual void ScrollByParts(std::int32_t horizontalPart, std::int32_t verticalPart) = 0;
    virtual void ScrollByPixels(std::int32_t dx, std::int32_t dy) = 0;
    virtual void RevealRangeOutside(const OBGenericRect<int>& rect, const OBGenericRange<int>& range) = 0;
    virtual OBGenericPoint<int> ScrollPosition() = 0;
    virtual void ScrollToPosition(const OBGenericPoint<int>& position) = 0;
    // Without notifications.
    virtual void SetScrollPosition(const OBGenericPoint<int>& position) = 0;
    virtual OBGenericPoint<int> MaxScrollPosition() = 0;
    virtual std::int32_t VerticalScrollUnit() = 0;
    virtual std::int32_t HorizontalScrollUnit() = 0;
};
