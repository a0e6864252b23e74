// The measures of the desktop's theme that the system's drawing follows.
#pragma once

#include "platform/MacTypes.h"

using ThemeMetric = UInt32;
// The space between an edit field's frame and its text, and the width of that frame.
constexpr ThemeMetric kThemeMetricEditTextWhitespace = 4;
constexpr ThemeMetric kThemeMetricEditTextFrameOutset = 5;
// How far a focus ring reaches outside the frame it marks.
constexpr ThemeMetric kThemeMetricFocusRectOutset = 7;

// paramErr, with 0, for a metric the theme does not know.
OSStatus GetThemeMetric(ThemeMetric metric, SInt32* outMetric);
