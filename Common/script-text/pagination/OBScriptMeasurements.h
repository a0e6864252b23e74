// How much page height a range of a script takes, told in eighths of a page ("1 3/8" is a page and three eighths).
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>
#include <string_view>

class OBSPText;

// The summed heights of the laid-out lines that the range touches, in points; 0 for an empty range.
std::int32_t TextHeightOfRange(const OBGenericRange<int>& range, OBSPText& text);
// Rounded up to whole eighths of the page height, which must be at least 8 (else OBAssert).
std::string FormatEighths(std::int32_t height, std::int32_t pageHeight);
// The number of pages such a text stands for, whatever the process locale.
double ParseEighths(std::string_view text);
// A length in points as eighths of the height of the current print area's paper.
std::string EighthsOfPaperText(std::int32_t length);
// The height of the default paper less the text's top and bottom page margins.
std::int32_t PageTextHeight(OBSPText& text);
std::string SceneLengthText(const OBGenericRange<int>& range, OBSPText& text);
// The same length as a number of pages, unrounded.
double ScenePageLength(const OBGenericRange<int>& range, OBSPText& text);
// The height of the current print area's paper, in points.
std::int32_t PaperHeight();
