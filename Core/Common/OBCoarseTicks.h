// A coarse count that grows with time, for numbering things: the tick count divided by 100.
#pragma once

#include <cstdint>
#include <functional>

std::uint32_t OBCoarseTicks();

// Where the tick count (1/60 second, wrapping at 32 bits) comes from; null restores the
// steady clock. Tests substitute a count of their own.
void OBSetTickSource(std::function<std::uint32_t()> source);
