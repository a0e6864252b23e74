// Graphics for texts under test: every character is 5 points wide and a line the font size and 2 high; the
// drawing calls are logged, with their rectangles, so a test can see what was drawn where.
#pragma once

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/graphics/OBRegion.h"
#include "TxeText/Common/text/OBTxeFactory.h"
#include "tests/TxeText/Common/TestSurfaces.h"

#include <sstream>
#include <string>
#include <vector>

// Fixed measures make line breaks and heights easy to work out by hand, whatever fonts the machine
// has. Rectangles, fills and text drawn in a rectangle are logged; the other drawing calls do
// nothing.
class MeasuringGraphicsImp : public OBGraphicsImp {
public:
    static constexpr int kCharacterWidth = 5;

    // The log belongs to the caller and must outlive this object; null turns logging off.
    explicit MeasuringGraphicsImp(std::vector<std::string>* log) : mLog(log) {}

    void DrawTintedRect(const OBGenericRect<int>&, const OBColor&, const OBColor&) override {}
    // Reports success without making an offscreen, so callers carry on drawing and their calls
    // still reach the log.
    bool AttachOffscreen(const OBGenericRect<int>&) override { return true; }
    void DrawLine(const OBGenericPoint<int>&, const OBGenericPoint<int>&, const OBPen&) override {}
    void DrawOval(const OBGenericRect<int>&, const OBPen&, const OBBrush&) override {}
    void DrawPicture(int, const OBGenericRect<int>&) override {}
    void DrawOffscreen(const OBGraphics&, const OBGenericRect<int>&, const OBGenericRect<int>&) override {}
    void DrawRegion(const OBRegion&, const OBPen&, const OBBrush&) override {}
    void DrawRect(const OBGenericRect<int>& rect, const OBPen&, const OBBrush& brush) override
    {
        // The brush decides the wording, so a test can tell a filled rectangle from an outline.
        Log(brush.Fills() ? "filled rect" : "framed rect", rect);
    }
    void DrawRoundRect(const OBGenericRect<int>& rect, const OBGenericDimension<int>&, const OBPen&,
                       const OBBrush& brush) override
    {
        Log(brush.Fills() ? "filled round rect" : "framed round rect", rect);
    }
    void FillRect(const OBGenericRect<int>& rect, const OBColor&) override { Log("fill", rect); }
    void DrawEditTextFrame(const OBGenericRect<int>&, int) override {}
    void DrawString(const std::string&, const OBGenericPoint<int>&, const OBFontSpec&) override {}
    void DrawTextInRect(const std::string& text, const OBGenericRect<int>& rect, int, const OBFontSpec&) override
    {
        Log("text " + text, rect);
    }
    int GetDepth() override { return 32; }
    // Far larger than a page, so that drawing is not skipped as lying outside the clip.
    OBGenericRect<int> GetClipRect() override { return {-10000, -10000, 20000, 20000}; }
    int GetDrawingMode() const override { return 0; }
    OBFontMetrics GetFontMetrics(const OBFontSpec& font) override
    {
        // At size 12 this gives 12 and 2, which add up to the 14 that MeasureText returns as the
        // height; the two must stay in step.
        return {static_cast<int>(font.GetSize()), 2, 0};
    }
    OBGenericPoint<int> GetOrigin() const override { return {}; }
    OBGenericRect<int> GetOffscreenBounds() const override { return {}; }
    OBGenericPoint<int> GetViewOrigin() const override { return {}; }
    int GetZoomPerMille() const override { return mZoom; }
    std::string TruncateText(const std::string& text, int, const OBFontSpec&, OBTruncation) override { return text; }
    void HiliteRegion(const OBRegion&, const OBColor&, const OBColor&) override {}
    void SetClipRegion(const OBRegion&) override {}
    void SetDrawingMode(int) override {}
    void SetOrigin(const OBGenericPoint<int>&) override {}
    void RebaseOffscreen(const OBGenericRect<int>&) override {}
    void SetViewOrigin(const OBGenericPoint<int>&) override {}
    // The zoom is kept only to be read back; the measures do not scale with it.
    void SetZoomPerMille(int perMille) override { mZoom = perMille; }
    OBGenericDimension<int> MeasureText(const std::string& text, const OBFontSpec& font) override
    {
        // "Two." at size 12 measures 20 by 14. The width counts bytes, so a character stored in
        // several bytes is wider than 5.
        return {kCharacterWidth * static_cast<int>(text.size()), font.GetSize() + 2};
    }
    OBGenericDimension<int> MeasureTextBox(const std::string& text, const OBFontSpec& font,
                                           const OBGenericRect<int>&) override
    {
        // The box is ignored: text is measured as a single line and does not wrap.
        return MeasureText(text, font);
    }

private:
    void Log(const std::string& what, const OBGenericRect<int>& rect)
    {
        if (!mLog)
            return;
        std::ostringstream line;
        // The edges follow the words as left, top, right, bottom, for example "fill 0,0,50,14".
        // Tests compare this text, so its form must not change.
        line << what << " " << rect.Left() << "," << rect.Top() << "," << rect.Right() << "," << rect.Bottom();
        mLog->push_back(line.str());
    }

    std::vector<std::string>* mLog;
    // In thousandths, so 1000 is actual size.
    int mZoom = 1000;
};

// Makes measuring graphics that log into the factory's own log.
class MeasuringGraphicsFactory : public SurfaceFactory {
public:
    // All graphics made here share one log, which keeps their calls in the order they were drawn.
    // They hold its address, so the factory must outlive them.
    std::unique_ptr<OBGraphicsImp> NewGraphicsImp() override { return std::make_unique<MeasuringGraphicsImp>(&mLog); }

    std::vector<std::string> mLog;
};

// Gives the texts' engine callbacks measuring graphics that log into the graphics factory's log.
class MeasuringTxeFactory : public OBTxeFactory {
public:
    // Keeps a reference, so the graphics factory must outlive this one.
    explicit MeasuringTxeFactory(MeasuringGraphicsFactory& graphics) : mGraphics(graphics) {}

    // The engine's memory handle is not used; drawing from the engine ends up in the same log as
    // the rest.
    std::unique_ptr<OBGraphicsImp> CreateTxeGraphics(txeMemory) override { return mGraphics.NewGraphicsImp(); }
    // There is no real port behind these graphics, so both overloads give 0.
    txePlatformPort EnginePortOf(const OBGraphicsImp&) override { return 0; }
    txePlatformPort EnginePortOf(const OBPaintSurface&) override { return 0; }

private:
    MeasuringGraphicsFactory& mGraphics;
};
