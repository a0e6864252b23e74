// The measures of the desktop's theme that the system's drawing follows.
#pragma once

#include "platform/MacTypes.h"

using ThemeMetric = UInt32;
// How far a focus ring reaches outside the frame it marks.
constexpr ThemeMetric kThemeMetricFocusRectOutset = 7;

// paramErr, with 0, for a metric the theme does not know.
OSStatus GetThemeMetric(ThemeMetric metric, SInt32* outMetric);
