// The program's own texts: the entries of the "Ombrel" string list.
#pragma once

#include <cstdint>
#include <string>

// Empty when the list has no entry at the index.
std::string OBOmbrelString(std::int32_t index);
