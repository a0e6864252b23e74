// The measures and colours of the desktop's theme that the system's drawing follows.
#pragma once

#include "platform/drawing/DrawingTypes.h"
#include "platform/toolbox/MacTypes.h"

namespace Drawing {
class Port;
}

using ThemeMetric = UInt32;
// The space between an edit field's frame and its text, and the width of that frame.
constexpr ThemeMetric kThemeMetricEditTextWhitespace = 4;
constexpr ThemeMetric kThemeMetricEditTextFrameOutset = 5;
// How far a focus ring reaches outside the frame it marks.
constexpr ThemeMetric kThemeMetricFocusRectOutset = 7;

// paramErr, with 0, for a metric the theme does not know.
OSStatus GetThemeMetric(ThemeMetric metric, SInt32* outMetric);

using ThemeBrush = SInt16;
// The mark showing where a drag would drop.
constexpr ThemeBrush kThemeBrushDragHilite = 3;

// paramErr, with black, for a brush the theme does not know.
OSStatus GetThemeBrushAsColor(ThemeBrush brush, Drawing::Color* outColor);
// The port's pen takes the brush's colour; paramErr, the pen unchanged, for a brush the theme does not know.
OSStatus SetThemePen(Drawing::Port& port, ThemeBrush brush);
