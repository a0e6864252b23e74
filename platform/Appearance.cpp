#include "platform/Appearance.h"

namespace {

// The marks around a panel reach four pixels out: a focus ring, or five gray outlines from the frame's own border.
constexpr SInt32 kFocusRectOutset = 4;
// An edit field's frame is two lines, a dark and a light one.
constexpr SInt32 kEditTextFrameOutset = 2;
constexpr SInt32 kEditTextWhitespace = 2;

} // namespace

OSStatus GetThemeMetric(ThemeMetric metric, SInt32* outMetric)
{
    switch (metric) {
    case kThemeMetricEditTextWhitespace:
        *outMetric = kEditTextWhitespace;
        return noErr;
    case kThemeMetricEditTextFrameOutset:
        *outMetric = kEditTextFrameOutset;
        return noErr;
    case kThemeMetricFocusRectOutset:
        *outMetric = kFocusRectOutset;
        return noErr;
    default:
        *outMetric = 0;
        return paramErr;
    }
}
