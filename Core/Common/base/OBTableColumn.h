// A column a table shows: its name (also its title and its cells' name), alignment (0 left, 1 centre, 2 right,
// 3 justified), whether its cells are pictures, and its width in pixels.
#pragma once

#include <string>

struct OBTableColumn {
    std::string name;
    int alignment = 0;
    int image = 0;
    int width = 0;
};
