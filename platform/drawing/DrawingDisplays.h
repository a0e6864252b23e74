// The screens of this machine, as drawing code places windows on them.
#pragma once

#include "platform/drawing/DrawingTypes.h"

#include <vector>

namespace Drawing {

struct Display {
    Rect bounds;    // global coordinates
    Rect available; // the part where windows may be placed
    int depth = 32; // bits per pixel
};

// Active screens, the primary one first.
std::vector<Display> ActiveDisplays();

} // namespace Drawing
