// The drawing front end of every view, page decoration, printer and preview: a small value
// whose copies share one platform drawing implementation.
#pragma once

#include "Core/Common/graphics/OBGraphicsFactory.h"
#include "Core/Common/graphics/OBGraphicsImp.h"

#include <memory>
#include <string>

class OBRegion;

enum class OBVerticalPlacement { Centered, UpperThird };

class OBGraphics {
public:
    // On the current port, through the installed factory.
    OBGraphics();
    explicit OBGraphics(std::unique_ptr<OBGraphicsImp> imp);
    virtual ~OBGraphics() = default;

    void DrawTintedRect(const OBGenericRect<int>& rect, const OBColor& operationColor, const OBColor& color)
    {
        mImp->DrawTintedRect(rect, operationColor, color);
    }
    void DrawLine(const OBGenericPoint<int>& from, const OBGenericPoint<int>& to, const OBPen& pen)
    {
        mImp->DrawLine(from, to, pen);
    }
    void DrawOval(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush)
    {
        mImp->DrawOval(rect, pen, brush);
    }
    void DrawPicture(int pictureID, const OBGenericRect<int>& rect) { mImp->DrawPicture(pictureID, rect); }
    void DrawOffscreen(const OBGraphics& source, const OBGenericRect<int>& sourceBounds,
                       const OBGenericRect<int>& destination)
    {
        mImp->DrawOffscreen(source, sourceBounds, destination);
    }
    void DrawRegion(const OBRegion& region, const OBPen& pen, const OBBrush& brush)
    {
        mImp->DrawRegion(region, pen, brush);
    }
    void DrawRect(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush)
    {
        mImp->DrawRect(rect, pen, brush);
    }
    void DrawRoundRect(const OBGenericRect<int>& rect, const OBGenericDimension<int>& corner, const OBPen& pen,
                       const OBBrush& brush)
    {
        mImp->DrawRoundRect(rect, corner, pen, brush);
    }
    void FillRect(const OBGenericRect<int>& rect, const OBColor& color) { mImp->FillRect(rect, color); }
    void DrawEditTextFrame(const OBGenericRect<int>& rect, int state) { mImp->DrawEditTextFrame(rect, state); }
    void DrawString(const std::string& text, const OBGenericPoint<int>& point, const OBFontSpec& font)
    {
        mImp->DrawString(text, point, font);
    }
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                        const OBFontSpec& font)
    {
        mImp->DrawTextInRect(text, rect, justification, font);
    }
    OBGenericRect<int> GetClipRect() { return mImp->GetClipRect(); }
    OBFontMetrics GetFontMetrics(const OBFontSpec& font) { return mImp->GetFontMetrics(font); }
    OBGenericPoint<int> GetOrigin() const { return mImp->GetOrigin(); }
    int GetZoomPerMille() const { return mImp->GetZoomPerMille(); }
    std::string TruncateText(const std::string& text, int width, const OBFontSpec& font, OBTruncation place)
    {
        return mImp->TruncateText(text, width, font, place);
    }
    void SetClipRegion(const OBRegion& region) { mImp->SetClipRegion(region); }
    void SetOrigin(const OBGenericPoint<int>& origin) { mImp->SetOrigin(origin); }
    void SetZoomPerMille(int perMille) { mImp->SetZoomPerMille(perMille); }
    void BeginSession() { mImp->BeginSession(); }
    void EndSession() { mImp->EndSession(); }
    OBGenericDimension<int> GetTextDimension(const std::string& text, const OBFontSpec& font)
    {
        return mImp->GetTextDimension(text, font);
    }
    OBGenericDimension<int> GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                const OBGenericRect<int>& rect)
    {
        return mImp->GetTextBoxDimension(text, font, rect);
    }

    // Callers that hand the platform port to code drawing directly reach it through here.
    OBGraphicsImp* GetImp() const { return mImp.get(); }

    // A graphics drawing into a new offscreen buffer whose coordinates are the rectangle's;
    // null when the buffer cannot be made.
    static std::unique_ptr<OBGraphics> CreateOffscreen(const OBGenericRect<int>& rect);

    static OBFontMetrics FontMetricsOf(const OBFontSpec& font);
    static int FontHeightOf(const OBFontSpec& font);
    static OBGenericRect<int> GetScreenBounds(OBDesktopArea area);
    static OBGenericRect<int> GetDisplayBounds(int index, OBScreenArea area);
    // The available bounds of the screen where a window with this rectangle belongs.
    static OBGenericRect<int> GetDisplayBoundsFor(const OBGenericRect<int>& rect);
    // A rectangle of the given extent placed on the desktop below the menu bar.
    static OBGenericRect<int> CenterRect(const OBGenericRect<int>& rect, OBVerticalPlacement placement);
    // The rectangle moved, never resized, into the bounds; one too large aligns with the top or left.
    static OBGenericRect<int> ConstrainRect(const OBGenericRect<int>& rect, const OBGenericRect<int>& bounds);

private:
    std::shared_ptr<OBGraphicsImp> mImp;
};
