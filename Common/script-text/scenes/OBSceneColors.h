// The scene colours in their index order: no colour (white), then red, orange, yellow, green, blue, purple, grey.
#pragma once

#include "Core/Common/values/OBColor.h"

#include <array>

inline const std::array<OBColor, 8> kSceneColors = {
    OBColor::White(),      OBColor(65535, 0, 0), OBColor(65535, 51400, 0), OBColor(65535, 65535, 0),
    OBColor(0, 65535, 0),  OBColor(0, 0, 65535), OBColor(65535, 0, 65535), OBColor(32896, 32896, 32896)};
