// The generation of a binary tag document, from its magic: the first one stores its record numbers as
// unsigned 16-bit values, the later ones as signed 32-bit values. Only the last one is written.
#pragma once

#include <cstdint>

enum class TagFileType : std::int32_t { TAG = 0, TG1 = 1, TG2 = 2 };
