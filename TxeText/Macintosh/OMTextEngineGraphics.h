// The text engine's graphics layer over the drawing ports: what the engine measures and draws goes through the
// port that is current, with exact font advances, so every port measures alike.
#pragma once

#include "text-engine/txePlatformGraphics.h"

#include <map>
#include <memory>

namespace Drawing {
class Port;
}

class OMTextEngineGraphics : public txePlatformGraphics {
public:
    OMTextEngineGraphics();
    ~OMTextEngineGraphics() override;
    OMTextEngineGraphics(const OMTextEngineGraphics&) = delete;
    OMTextEngineGraphics& operator=(const OMTextEngineGraphics&) = delete;

    // The engine's name for a port the application owns (a window's, a printer's); the same port, the same name.
    txePlatformPort PortId(Drawing::Port& port);
    // The port the engine knows by the name; null for a name never handed out.
    Drawing::Port* PortNamed(txePlatformPort port) const;
    // Forgets a port the application is about to dispose.
    void ForgetPort(Drawing::Port& port);

    txePlatformPort CurrentPort() const override;
    void SetCurrentPort(txePlatformPort port) override;
    txePlatformPort NewOffscreenPort(std::int16_t width, std::int16_t height) override;
    void DisposePort(txePlatformPort port) override;

    txePlatformRegion NewRegion() override;
    void DisposeRegion(txePlatformRegion region) override;
    void SetRegion(txePlatformRegion region, const txeRegionRects& rects) override;
    txeRegionRects RegionRects(txePlatformRegion region) const override;

    txeRegionRects Clip() const override;
    void SetClip(const txeRegionRects& clip) override;
    txePoint Origin() const override;
    void SetOrigin(txePoint origin) override;
    txePenState PenState() const override;
    void SetPenState(const txePenState& pen) override;
    txeTextSettings TextSettings() const override;
    void SetTextSettings(const txeTextSettings& settings) override;
    bool IsColorPort() const override;
    txeColor ForeColor() const override;
    void SetForeColor(const txeColor& color) override;
    txeColor BackColor() const override;
    void SetBackColor(const txeColor& color) override;

    txeFontMetrics FontMetrics() const override;
    std::vector<double> MeasureText(const std::uint8_t* text, std::int32_t count) const override;
    bool FixedPitchPlaces(const std::uint8_t* text, std::int32_t count, std::int32_t* places) const override;
    txeCountingFace CountingFace() const override;
    bool CountedPlaces(txeCountingFace face, const std::uint8_t* text, std::int32_t count, std::int32_t origin,
                       std::int32_t* places) const override;
    void DrawCharacters(const std::uint8_t* text, std::int32_t count, const std::int32_t* lefts,
                        std::int32_t baseline) override;

    void FillRect(const txeShortRect& rect, const txeColor& color) override;
    void InvertRect(const txeShortRect& rect) override;
    void PaintHighlight(const txeShortRect& rect) override;
    void MovePixels(const txeShortRect& rect, std::int16_t horizontal, std::int16_t vertical) override;
    void LineTo(txePoint point) override;

    std::int16_t FamilyFromName(const std::string& name) const override;
    std::string FamilyName(std::int16_t family) const override;
    std::int16_t ApplicationFont() const override;

    std::uint32_t TickCount() const override;
    std::uint32_t CaretTime() const override;

private:
    struct Private;
    Drawing::Port& Current() const;

    std::unique_ptr<Private> d;
};
