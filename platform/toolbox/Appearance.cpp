#include "platform/toolbox/Appearance.h"

#include "platform/drawing/DrawingPort.h"

#include <QColor>
#include <QPalette>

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

OSStatus GetThemeBrushAsColor(ThemeBrush brush, Drawing::Color* outColor)
{
    if (brush != kThemeBrushDragHilite) {
        *outColor = Drawing::kBlack;
        return paramErr;
    }
    // The desktop has no colour of its own for drop marks: they take its selection colour.
    const QRgba64 colour = QPalette().color(QPalette::Highlight).rgba64();
    *outColor = {colour.red(), colour.green(), colour.blue()};
    return noErr;
}

OSStatus SetThemePen(Drawing::Port& port, ThemeBrush brush)
{
    Drawing::Color colour;
    const OSStatus status = GetThemeBrushAsColor(brush, &colour);
    if (status == noErr)
        port.SetForeColor(colour);
    return status;
}
