// The plain scroller of view resources, under a class identifier of its own.
#pragma once

#include "platform/framework/LScrollerView.h"
#include "platform/framework/URegistrar.h"

class OMViewScroller : public LScrollerView {
public:
    static constexpr ClassIDT class_ID = FourCC("FvsR");

    using LScrollerView::LScrollerView;
};
