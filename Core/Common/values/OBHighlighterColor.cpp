/*
 * Turns a four-character pen code into a colour by scanning a table built at compile time. A code
 * that matches no entry falls through to the default colour, so the caller cannot tell an unknown
 * code from a bright yellow pen.
 */
#include "Core/Common/values/OBHighlighterColor.h"

#include <array>

namespace {

// The first character lands in the top byte, so "HtBy" gives 0x48744279; the uint8_t casts stop a
// negative char from sign-extending over its neighbours.
constexpr std::uint32_t Code(const char (&text)[5])
{
    return (std::uint32_t(std::uint8_t(text[0])) << 24) | (std::uint32_t(std::uint8_t(text[1])) << 16) |
           (std::uint32_t(std::uint8_t(text[2])) << 8) | std::uint32_t(std::uint8_t(text[3]));
}

struct Pen {
    std::uint32_t code;
    std::uint16_t red, green, blue;
};

// Light enough that black text stays readable on them.
constexpr std::array kPens{
    Pen{Code("HtBy"), 0xFFFF, 0xFFFF, 0x0000}, // bright yellow
    Pen{Code("HtBg"), 0x8000, 0xFFFF, 0x8000}, // bright green
    Pen{Code("HtBb"), 0x8000, 0xE000, 0xFFFF}, // bright blue
    Pen{Code("HtBp"), 0xFFFF, 0x9000, 0xE000}, // bright pink
    Pen{Code("HtBo"), 0xFFFF, 0xB000, 0x4000}, // bright orange
    Pen{Code("HtRd"), 0xFFFF, 0x9999, 0x9999},
    Pen{Code("HtOr"), 0xFFFF, 0xCC99, 0x6666},
    Pen{Code("HtYe"), 0xFFFF, 0xFFFF, 0x9999},
    Pen{Code("HtGn"), 0xCCCC, 0xFFFF, 0xCCCC},
    Pen{Code("HtBl"), 0xCCCC, 0xE5E5, 0xFFFF},
    Pen{Code("HtPr"), 0xE5E5, 0xCCCC, 0xFFFF},
    Pen{Code("HtGy"), 0xDDDD, 0xDDDD, 0xDDDD},
};

} // namespace

OBColor OBDefaultHighlighterColor()
{
    return {0xFFFF, 0xFFFF, 0x0000};
}

OBColor OBHighlighterColor(std::uint32_t code)
{
    for (const Pen& pen : kPens)
        if (pen.code == code)
            return {pen.red, pen.green, pen.blue};
    return OBDefaultHighlighterColor();
}
