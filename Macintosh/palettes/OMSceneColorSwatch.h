// The small images of the scene colours, from the program's resources.
#pragma once

#include <cstdint>
#include <string>

// The path of colour 1 to 7's image; "" for no colour, an index outside 0 to 7, or a missing image.
std::string OMSceneColorSwatchPath(std::int32_t color);
