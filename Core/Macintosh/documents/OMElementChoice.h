// One element of a script as the find panel lists it: its name and whether find and replace look in it.
#pragma once

#include <string>

struct OMElementChoice {
    std::string description;
    bool find = true;

    bool operator==(const OMElementChoice&) const = default;
};
