// What a search of the paragraph runs found: where the paragraph starts and the text it carries.
#pragma once

#include <cstdint>
#include <string>

struct OBParDataInfo {
    // -1 when nothing was found.
    std::int32_t mPosition = -1;
    std::string mText;
};
