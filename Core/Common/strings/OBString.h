// The system's string class: the bytes of a std::string, kept apart so streams can tell the two kinds.
#pragma once

#include <string>
#include <utility>

class OBString : public std::string {
public:
    using std::string::string;
    OBString() = default;
    OBString(std::string text) : std::string(std::move(text)) {}
};
