// Edge arithmetic on 32-bit coordinates that wraps instead of overflowing: rectangles come
// from files, and a hostile one must not make the arithmetic undefined.
#pragma once

#include <cstdint>

inline std::int32_t OBWrappingAdd(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

inline std::int32_t OBWrappingSubtract(std::int32_t a, std::int32_t b)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
