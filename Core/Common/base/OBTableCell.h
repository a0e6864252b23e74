// One cell of a table row: its column's name, a text, and a number for cells drawn as pictures (-1 for text cells).
#pragma once

#include <string>

struct OBTableCell {
    std::string name;
    std::string text;
    float number = -1.0F;
};
