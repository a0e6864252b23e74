// The address of a text shown to the user: a string list's name and an index into it.
#pragma once

#include <cstdint>
#include <string>

struct OBStringResID {
    std::string mList;
    std::int32_t mIndex = 0;
};
