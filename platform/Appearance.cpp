#include "platform/Appearance.h"

namespace {

// The marks around a panel reach four pixels out: a focus ring, or five gray outlines from the frame's own border.
constexpr SInt32 kFocusRectOutset = 4;

} // namespace

OSStatus GetThemeMetric(ThemeMetric metric, SInt32* outMetric)
{
    const bool known = metric == kThemeMetricFocusRectOutset;
    *outMetric = known ? kFocusRectOutset : 0;
    return known ? noErr : paramErr;
}
