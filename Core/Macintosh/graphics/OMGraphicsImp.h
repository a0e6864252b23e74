// The drawing implementation over the platform's drawing ports: draws into a window's port, a
// printing port or an offscreen buffer, applies the zoom to document coordinates, and leaves the
// port exactly as it found it after every operation.
#pragma once

#include "Core/Common/graphics/OBGraphicsImp.h"
#include "Core/Common/graphics/OBRegion.h"
#include "platform/drawing/DrawingPort.h"

#include <memory>
#include <string>
#include <vector>

class OMGraphicsImp : public OBGraphicsImp {
public:
    // On the port that is current now.
    OMGraphicsImp();
    // On this port, drawing from its present origin.
    explicit OMGraphicsImp(Drawing::Port& port);

    // The family to draw for a font name of a document, in the platform's own spelling: the name itself when it is
    // installed, else the user's substitution for it.
    static std::string FamilyFor(const std::string& name);
    ~OMGraphicsImp() override;

    void DrawTintedRect(const OBGenericRect<int>& rect, const OBColor& operationColor, const OBColor& color) override;
    bool AttachOffscreen(const OBGenericRect<int>& rect) override;
    void DrawLine(const OBGenericPoint<int>& from, const OBGenericPoint<int>& to, const OBPen& pen) override;
    void DrawOval(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush) override;
    void DrawPicture(int pictureID, const OBGenericRect<int>& rect) override;
    void DrawOffscreen(const OBGraphics& source, const OBGenericRect<int>& sourceBounds,
                       const OBGenericRect<int>& destination) override;
    void DrawRegion(const OBRegion& region, const OBPen& pen, const OBBrush& brush) override;
    void DrawRect(const OBGenericRect<int>& rect, const OBPen& pen, const OBBrush& brush) override;
    void DrawRoundRect(const OBGenericRect<int>& rect, const OBGenericDimension<int>& corner, const OBPen& pen,
                       const OBBrush& brush) override;
    void FillRect(const OBGenericRect<int>& rect, const OBColor& color) override;
    void DrawEditTextFrame(const OBGenericRect<int>& rect, int state) override;
    void DrawString(const std::string& text, const OBGenericPoint<int>& point, const OBFontSpec& font) override;
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int justification,
                        const OBFontSpec& font) override;

    int GetDepth() override;
    OBGenericRect<int> GetClipRect() override;
    int GetDrawingMode() const override { return mDrawingMode; }
    OBFontMetrics GetFontMetrics(const OBFontSpec& font) override;
    OBGenericPoint<int> GetOrigin() const override { return mOrigin; }
    OBGenericRect<int> GetOffscreenBounds() const override { return mOffscreenBounds; }
    OBGenericPoint<int> GetViewOrigin() const override { return GetOrigin(); }
    int GetZoomPerMille() const override;
    std::string TruncateText(const std::string& text, int width, const OBFontSpec& font,
                             OBTruncation place) override;
    void HiliteRegion(const OBRegion& region, const OBColor& foreground, const OBColor& background) override;
    void SetClipRegion(const OBRegion& region) override { mClip = region; }
    void SetDrawingMode(int mode) override { mDrawingMode = mode; }
    void SetOrigin(const OBGenericPoint<int>& origin) override { mOrigin = origin; }
    void RebaseOffscreen(const OBGenericRect<int>& rect) override;
    void SetViewOrigin(const OBGenericPoint<int>& origin) override { SetOrigin(origin); }
    void SetZoomPerMille(int perMille) override;
    void BeginSession() override;
    void EndSession() override;
    OBGenericDimension<int> MeasureText(const std::string& text, const OBFontSpec& font) override;
    OBGenericDimension<int> MeasureTextBox(const std::string& text, const OBFontSpec& font,
                                           const OBGenericRect<int>& rect) override;

    // The port drawn into: the offscreen buffer while there is one.
    Drawing::Port* GetPort() const;

private:
    class Bracket;
    enum class FontSize { AsSpecified, Zoomed };

    // Brackets nest; only the outermost one makes the port current and puts the previous back.
    void BeginDraw();
    // Throws OBAssert when no bracket is open.
    void EndDraw();
    Drawing::Port& Target() const;
    void ApplyOrigin();
    void ApplyPen(const OBPen& pen);
    void ApplyBrush(const OBBrush& brush);
    void SetFont(const OBFontSpec& font, FontSize size);
    Drawing::Rect Zoomed(const OBGenericRect<int>& rect) const;
    Drawing::Point Zoomed(const OBGenericPoint<int>& point) const;
    Drawing::Region Zoomed(const OBRegion& region) const;
    template <class Paint, class Frame>
    void PaintAndFrame(const OBPen& pen, const OBBrush& brush, Paint paint, Frame frame);

    Drawing::Port* mPort;
    double mZoom = 1.0;
    int mDrawDepth = 0;
    Drawing::Port* mSavedPort = nullptr;
    std::vector<Drawing::PortState> mStateStack;
    std::unique_ptr<Drawing::ImagePort> mOffscreen;
    OBGenericRect<int> mOffscreenBounds;
    int mDrawingMode = OBDrawingMode::Or;
    OBGenericPoint<int> mOrigin;
    OBRegion mClip;
};
