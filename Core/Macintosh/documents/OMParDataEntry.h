// One paragraph of a script carrying a kind of paragraph mark, as panels list it: the mark and where the
// paragraph starts.
#pragma once

#include <cstdint>
#include <string>

struct OMParDataEntry {
    std::string description;
    std::int32_t offset = 0;

    bool operator==(const OMParDataEntry&) const = default;
};
