// The drawing interface behind OBGraphics: what a platform implements so that views, page
// decorations, printers and previews can draw and measure.
//
// To frame is to draw an outline with the pen; to paint is to fill the inside with the brush.
// Zoomed operations take document coordinates and multiply them by the zoom; device operations
// take coordinates as they are. Measuring is never zoomed.
#pragma once

#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/values/OBGenericDimension.h"
#include "Core/Common/values/OBGenericPoint.h"
#include "Core/Common/values/OBGenericRect.h"
#include "Core/Common/graphics/OBGraphicsValues.h"

#include <string>

class OBGraphics;
class OBRegion;

enum class OBTruncation { End, Middle };

class OBGraphicsImp {
public:
    // n / 1000 is the zoom.
    static constexpr int kZoomScale = 1000;

    virtual ~OBGraphicsImp() = default;

    // Paints and frames the rectangle blended into what is there, weighted by the operation
    // colour (zoomed).
    virtual void DrawTintedRect(const OBGenericRect<int>& rect, const OBColor& operationColor,
                                const OBColor& color) = 0;
    // Draws into a new offscreen buffer of the rectangle's size from now on; false on failure.
    virtual bool AttachOffscreen(const OBGenericRect<int>& rect) = 0;
    virtual void DrawLine(const OBGenericPoint<int>& from, const OBGenericPoint<int>& to, const OBPen& pen) = 0;
    // Painted when the brush fills, then framed (zoomed); likewise the next three.
    virtual void DrawOval(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush) = 0;
    // A picture of the installation, scaled into the rectangle (device); nothing when it is missing.
    virtual void DrawPicture(int pictureID, const OBGenericRect<int>& rect) = 0;
    // Copies the source's offscreen buffer into the destination rectangle (device).
    virtual void DrawOffscreen(const OBGraphics& source, const OBGenericRect<int>& sourceBounds,
                               const OBGenericRect<int>& destination) = 0;
    virtual void DrawRegion(const OBRegion& region, const OBPen& pen, const OBBrush& brush) = 0;
    virtual void DrawRect(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush) = 0;
    // The corner oval's size is not zoomed.
    virtual void DrawRoundRect(const OBGenericRect<int>& rect, const OBGenericDimension<int>& corner,
                               const OBPen& pen, const OBBrush& brush) = 0;
    virtual void FillRect(const OBGenericRect<int>& rect, const OBColor& color) = 0; // device
    virtual void DrawEditTextFrame(const OBGenericRect<int>& rect, int state) = 0;  // device
    // One line with its base line starting at the point (zoomed, the font size too).
    virtual void DrawString(const std::string& text, const OBGenericPoint<int>& point, const OBFontSpec& font) = 0;
    // Text wrapped into the rectangle (zoomed, the font size too).
    virtual void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                                const OBFontSpec& font) = 0;

    virtual int GetDepth() = 0;
    // Bounds of the current clip in document coordinates.
    virtual OBGenericRect<int> GetClipRect() = 0;
    virtual int GetDrawingMode() const = 0;
    virtual OBFontMetrics GetFontMetrics(const OBFontSpec& font) = 0;
    virtual OBGenericPoint<int> GetOrigin() const = 0;
    virtual OBGenericRect<int> GetOffscreenBounds() const = 0;
    virtual OBGenericPoint<int> GetViewOrigin() const = 0;
    // 1000 times the zoom, truncated toward zero.
    virtual int GetZoomPerMille() const = 0;
    // The head of the text and an ellipsis, fitting the width; the text itself when it fits.
    virtual std::string TruncateText(const std::string& text, int width, const OBFontSpec& font,
                                     OBTruncation place) = 0;
    virtual void HiliteRegion(const OBRegion& region, const OBColor& foreground, const OBColor& background) = 0;
    // Clips all later drawing; an empty region leaves the port's own clip in force.
    virtual void SetClipRegion(const OBRegion& region) = 0;
    virtual void SetDrawingMode(int mode) = 0;
    virtual void SetOrigin(const OBGenericPoint<int>& origin) = 0;
    // Gives the offscreen buffer the rectangle's coordinates.
    virtual void RebaseOffscreen(const OBGenericRect<int>& rect) = 0;
    virtual void SetViewOrigin(const OBGenericPoint<int>& origin) = 0;
    virtual void SetZoomPerMille(int perMille) = 0;
    // Keeps the destination current from BeginSession to EndSession.
    virtual void BeginSession() {}
    virtual void EndSession() {}
    // Width and ascent + descent of one line.
    virtual OBGenericDimension<int> MeasureText(const std::string& text, const OBFontSpec& font) = 0;
    // Width (at most the rectangle's) and height of the text wrapped to the rectangle's width.
    virtual OBGenericDimension<int> MeasureTextBox(const std::string& text, const OBFontSpec& font,
                                                   const OBGenericRect<int>& rect) = 0;

    // Extents of the text as the styled text shows it (case style applied); (0, 0) when empty.
    OBGenericDimension<int> GetTextDimension(const std::string& text, const OBFontSpec& font);
    OBGenericDimension<int> GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                const OBGenericRect<int>& rect);
    // Upper case under the all-capitals bit, else lower case under the all-lower-case bit.
    static std::string CaseAdjusted(const std::string& text, const OBFontSpec& font);
};
