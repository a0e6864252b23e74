// The small values that drawing calls pass: pens, brushes, font metrics and the shared codes.
#pragma once

#include "Core/Common/values/OBColor.h"
#include "Core/Common/values/OBGenericDimension.h"

// Pattern codes; any other value draws as solid.
namespace OBPattern {
inline constexpr int Solid = 0;
inline constexpr int Gray = 1;      // the 50 % grey
inline constexpr int Program = 2;   // the program's own colour pattern
} // namespace OBPattern

// Drawing modes; any other value copies.
namespace OBDrawingMode {
inline constexpr int Xor = 0;
inline constexpr int Or = 1; // the initial mode
inline constexpr int Copy = 2;
inline constexpr int Blend = 3;
} // namespace OBDrawingMode

// Justification of text in a rectangle; any other value is flush left.
namespace OBJustification {
inline constexpr int Left = 0;
inline constexpr int Center = 1;
inline constexpr int Right = 2;
} // namespace OBJustification

// State of an edit-text frame.
namespace OBEditFrameState {
inline constexpr int Inactive = 0; // the rectangle is first filled white
inline constexpr int Active = 1;
} // namespace OBEditFrameState

struct OBPen {
    OBPen(const OBColor& color, int pattern) : mColor(color), mPattern(pattern) {}
    OBPen(const OBGenericDimension<int>& size, const OBColor& color, int pattern)
        : mSize(size), mColor(color), mPattern(pattern)
    {
    }

    OBGenericDimension<int> mSize{1, 1}; // pixels
    OBColor mColor;
    int mPattern = OBPattern::Solid;
};

struct OBBrush {
    static constexpr int kSolidFill = 0; // any other fill kind paints nothing

    OBBrush(const OBColor& color, int pattern) : mColor(color), mPattern(pattern) {}

    bool Fills() const { return mFillKind == kSolidFill; }

    OBColor mColor;
    int mFillKind = kSolidFill;
    int mPattern = OBPattern::Solid;
};

struct OBFontMetrics {
    int mAscent = 0;
    int mDescent = 0;
    int mLeading = 0;

    // The leading is not part of the height.
    int GetHeight() const { return mAscent + mDescent; }
    friend bool operator==(const OBFontMetrics&, const OBFontMetrics&) = default;
};
