// The old drawing layer's plain records that the value types convert to and from.
#pragma once

#include <cstdint>

// Edges in 16-bit screen coordinates, in the record's own order.
struct Rect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t bottom = 0;
    std::int16_t right = 0;

    friend constexpr bool operator==(const Rect&, const Rect&) = default;
};

struct RGBColor {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;

    friend constexpr bool operator==(const RGBColor&, const RGBColor&) = default;
};
