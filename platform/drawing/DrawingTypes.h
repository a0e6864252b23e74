// The plain values the drawing stand-in speaks in: device points, rectangles, colours and modes.
#pragma once

#include <cstdint>

namespace Drawing {

// A device coordinate; one unit is one point (1/72 inch) on every port.
struct Point {
    int h = 0;
    int v = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// Half-open on the right and bottom: [left, right) x [top, bottom).
struct Rect {
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    bool IsEmpty() const { return right <= left || bottom <= top; }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// Three 16-bit channels, as documents store colours.
struct Color {
    std::uint16_t red = 0;
    std::uint16_t green = 0;
    std::uint16_t blue = 0;
    friend bool operator==(const Color&, const Color&) = default;
};

inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kWhite{0xFFFF, 0xFFFF, 0xFFFF};

// How new pixels combine with what is there.
enum class TransferMode {
    Xor,   // inverts where drawn
    Or,    // draws the pattern's set bits, leaves its clear bits alone
    Blend, // mixes with the destination, weighted by the operation colour
    Copy,  // draws set bits in the foreground and clear bits in the background colour
};

enum class PenPattern {
    Solid,
    Gray,  // the 50 % checkerboard
    Hatch, // the program's own colour pattern
};

enum class TextJustification { Left, Center, Right };

enum class TruncationPlace { End, Middle };

// Style bits of a text face that change how glyphs look.
enum FaceBits : int {
    kBoldFace = 0x01,
    kItalicFace = 0x02,
    kUnderlineFace = 0x04,
};

// Vertical metrics of a font at a size, in whole points.
struct FontInfo {
    int ascent = 0;
    int descent = 0;
    int widMax = 0;
    int leading = 0;
    friend bool operator==(const FontInfo&, const FontInfo&) = default;
};

} // namespace Drawing
