// A coarse count that grows with time, for numbering things: the application clock's tick count
// (1/60 second, wrapping at 32 bits) divided by 100.
#pragma once

#include <cstdint>

std::uint32_t OBCoarseTicks();
