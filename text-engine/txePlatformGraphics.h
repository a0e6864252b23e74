// What the engine needs of the platform's drawing system: ports, regions, port state, text measuring and drawing,
// font families and the tick clock. The engine stays plain C++; the application installs one implementation per
// process before engine globals are made.
#pragma once

#include "text-engine/txeGeometry.h"
#include "text-engine/txeRecords.h"

#include <string>
#include <vector>

// A pen: location (vertical, horizontal), size, transfer mode and pattern. Kept in a port-state record as six words.
struct txePenState {
    std::int32_t v = 0;
    std::int32_t h = 0;
    std::int32_t width = 1;
    std::int32_t height = 1;
    std::int32_t mode = 0;
    std::int32_t pattern = 0;
    friend bool operator==(const txePenState&, const txePenState&) = default;
};

// Pen transfer modes and patterns the engine draws with.
inline constexpr std::int32_t kTxePenCopy = 8;
inline constexpr std::int32_t kTxePenOr = 9;
inline constexpr std::int32_t kTxePenXor = 10;
inline constexpr std::int32_t kTxePatternSolid = 0;
inline constexpr std::int32_t kTxePatternGray = 1;    // rows 0x55AA
inline constexpr std::int32_t kTxePatternDotted = 2;  // rows 0x8888

// Text transfer modes.
inline constexpr std::int16_t kTxeTextCopy = 0;
inline constexpr std::int16_t kTxeTextOr = 1;
inline constexpr std::int16_t kTxeTextXor = 2;
inline constexpr std::int16_t kTxeTextGray = 49;

struct txeTextSettings {
    std::int16_t font = 0;
    std::int16_t face = 0;
    std::int16_t size = 12;
    std::int16_t mode = kTxeTextOr;
    std::int32_t spaceExtra = 0;  // 16.16 points after every blank
    std::int32_t charExtra = 0;   // 16.16 points after every character
    friend bool operator==(const txeTextSettings&, const txeTextSettings&) = default;
};

// Whole points, as the platform rounds a font's vertical measures.
struct txeFontMetrics {
    std::int16_t ascent = 0;
    std::int16_t descent = 0;
    std::int16_t widMax = 0;
    std::int16_t leading = 0;
};

class txePlatformGraphics {
public:
    virtual ~txePlatformGraphics() = default;

    // Ports are named by the ids this layer hands out; 0 is none.
    virtual txePlatformPort CurrentPort() const = 0;
    virtual void SetCurrentPort(txePlatformPort port) = 0;
    // 0 when the buffer cannot be had.
    virtual txePlatformPort NewOffscreenPort(std::int16_t width, std::int16_t height) = 0;
    virtual void DisposePort(txePlatformPort port) = 0;

    virtual txePlatformRegion NewRegion() = 0;
    virtual void DisposeRegion(txePlatformRegion region) = 0;
    virtual void SetRegion(txePlatformRegion region, const txeRegionRects& rects) = 0;
    virtual txeRegionRects RegionRects(txePlatformRegion region) const = 0;

    // The state of the current port.
    virtual txeRegionRects Clip() const = 0;
    virtual void SetClip(const txeRegionRects& clip) = 0;
    // The top and left of the port's bounds, in local coordinates.
    virtual txePoint Origin() const = 0;
    virtual void SetOrigin(txePoint origin) = 0;
    virtual txePenState PenState() const = 0;
    virtual void SetPenState(const txePenState& pen) = 0;
    virtual txeTextSettings TextSettings() const = 0;
    virtual void SetTextSettings(const txeTextSettings& settings) = 0;
    virtual bool IsColorPort() const = 0;
    virtual txeColor ForeColor() const = 0;
    virtual void SetForeColor(const txeColor& color) = 0;
    virtual txeColor BackColor() const = 0;
    virtual void SetBackColor(const txeColor& color) = 0;

    virtual txeFontMetrics FontMetrics() const = 0;
    // The exact start of each character from the start of the text and then the total width, in points at the
    // current port's text settings: count + 1 values.
    virtual std::vector<double> MeasureText(const std::uint8_t* text, std::int32_t count) const = 0;
    // When every character of the text has one advance or none at the current settings: MeasureText's values
    // rounded half away from zero, into count + 1 places. False when the layer cannot tell so.
    virtual bool FixedPitchPlaces(const std::uint8_t*, std::int32_t, std::int32_t*) const { return false; }
    // Names the current port's face at its size, so that text can be measured in it later whatever port is current
    // then; 0 when the layer cannot count places.
    virtual txeCountingFace CountingFace() const { return 0; }
    // FixedPitchPlaces' answer at the settings the face was named at, each place moved by the origin.
    virtual bool CountedPlaces(txeCountingFace, const std::uint8_t*, std::int32_t, std::int32_t, std::int32_t*) const
    {
        return false;
    }
    // Draws each character with its left edge at its own horizontal place, on the baseline, in the text mode.
    virtual void DrawCharacters(const std::uint8_t* text, std::int32_t count, const std::int32_t* lefts,
                                std::int32_t baseline) = 0;

    virtual void FillRect(const txeShortRect& rect, const txeColor& color) = 0;
    virtual void InvertRect(const txeShortRect& rect) = 0;
    // Paints with the system's selection colour so that text under it stays readable.
    virtual void PaintHighlight(const txeShortRect& rect) = 0;
    // Moves the rectangle's pixels by the deltas, clipped to the rectangle; the area they leave keeps its pixels.
    virtual void MovePixels(const txeShortRect& rect, std::int16_t horizontal, std::int16_t vertical) = 0;
    // A line with the pen from its location to the point, which becomes its location.
    virtual void LineTo(txePoint point) = 0;

    // -1 when no installed family has the name.
    virtual std::int16_t FamilyFromName(const std::string& name) const = 0;
    virtual std::string FamilyName(std::int16_t family) const = 0;
    // The family of the system's application font.
    virtual std::int16_t ApplicationFont() const = 0;

    // A clock of 60 ticks a second, and the interval between caret blinks in ticks.
    virtual std::uint32_t TickCount() const = 0;
    virtual std::uint32_t CaretTime() const = 0;
};

// The layer the engine draws and measures through; null until one is installed. The caller keeps it alive.
void txeInstallPlatformGraphics(txePlatformGraphics* graphics);
bool txeHasPlatformGraphics();
// The installed layer; asking with none installed is a fault of the application.
txePlatformGraphics& txeGraphics();
