// A platform graphics layer for engine tests: every printable character has one fixed advance, control characters
// none, and what is drawn is recorded instead of rendered.
#pragma once

#include "text-engine/txePlatformGraphics.h"

#include <map>
#include <string>
#include <vector>

// Ports and regions are plain numbers that index maps, and every setting is stored with the
// current port, so a test can see which port a call changed. The recordings are public and keep
// growing until a test clears them.
class txeFakeGraphics : public txePlatformGraphics {
public:
    // A new port starts with these values: no clipping to speak of, black on white.
    struct PortState {
        txeRegionRects clip{txeShortRect{-32767, -32767, 32767, 32767}};
        txePoint origin;
        txePenState pen;
        txeTextSettings text;
        txeColor fore{0, 0, 0, 0};
        txeColor back{0xFFFF, 0xFFFF, 0xFFFF, 0};
    };
    // One call to DrawCharacters, with the text settings and colour of the port at that moment;
    // later changes do not alter it.
    struct DrawnText {
        std::string text;
        // One left edge for each character of the text.
        std::vector<std::int32_t> lefts;
        std::int32_t baseline;
        std::int16_t mode;
        std::int16_t size;
        std::int16_t face;
        txeColor fore;
    };
    struct DrawnLine {
        txePoint from;
        txePoint to;
        std::int32_t pattern;
    };

    // The window port exists from the start because it is the current one, and Port() throws for a
    // port that is not in the map.
    explicit txeFakeGraphics(double advancePoints = 6.0) : advance(advancePoints) { mPorts[kWindow] = {}; }

    static constexpr txePlatformPort kWindow = 1;

    txePlatformPort CurrentPort() const override { return mCurrent; }
    // Takes any number unchecked; an unknown port shows up at the next call that reads or changes
    // its state.
    void SetCurrentPort(txePlatformPort port) override { mCurrent = port; }
    txePlatformPort NewOffscreenPort(std::int16_t, std::int16_t) override
    {
        // Lets a test play the case where no offscreen port can be had. 0 is never a real port, as
        // the window is 1 and new ones count from 2.
        if (refusePorts)
            return 0;
        mPorts[mNextPort] = {};
        return mNextPort++;
    }
    // Disposing the current port leaves its number current, so another has to be set before the
    // next drawing or settings call.
    void DisposePort(txePlatformPort port) override { mPorts.erase(port); }

    txePlatformRegion NewRegion() override
    {
        mRegions[mNextRegion] = {};
        return mNextRegion++;
    }
    void DisposeRegion(txePlatformRegion region) override { mRegions.erase(region); }
    // Throws for a region that was never made or is already disposed, so misuse ends the test
    // instead of passing unseen.
    void SetRegion(txePlatformRegion region, const txeRegionRects& rects) override { mRegions.at(region) = rects; }
    txeRegionRects RegionRects(txePlatformRegion region) const override { return mRegions.at(region); }

    txeRegionRects Clip() const override { return Port().clip; }
    void SetClip(const txeRegionRects& clip) override { Port().clip = clip; }
    txePoint Origin() const override { return Port().origin; }
    void SetOrigin(txePoint origin) override { Port().origin = origin; }
    txePenState PenState() const override { return Port().pen; }
    void SetPenState(const txePenState& pen) override { Port().pen = pen; }
    txeTextSettings TextSettings() const override { return Port().text; }
    void SetTextSettings(const txeTextSettings& settings) override { Port().text = settings; }
    bool IsColorPort() const override { return true; }
    txeColor ForeColor() const override { return Port().fore; }
    void SetForeColor(const txeColor& color) override { Port().fore = color; }
    txeColor BackColor() const override { return Port().back; }
    void SetBackColor(const txeColor& color) override { Port().back = color; }

    txeFontMetrics FontMetrics() const override
    {
        const auto size = Port().text.size;
        // Three quarters and one quarter of the size: 9 and 3 at 12 points. The divisions drop the
        // remainder, so 10 points give 7 and 2.
        return txeFontMetrics{static_cast<std::int16_t>(size * 3 / 4), static_cast<std::int16_t>(size / 4), 0, 1};
    }
    // Advances scale with the size from 12 points.
    std::vector<double> MeasureText(const std::uint8_t* text, std::int32_t count) const override
    {
        // Counted even though the method is const, hence mutable; it lets a test see how much text
        // was measured.
        measuredCharacters += count;
        const std::int16_t size = Port().text.size;
        // One more entry than characters: each is where a character starts, and the last is the
        // end of the text. Two plain characters at the default advance give 0, 6, 12 at 12 points
        // and 0, 12, 24 at 24.
        std::vector<double> places(static_cast<std::size_t>(count) + 1, 0.0);
        for (std::int32_t index = 0; index < count; ++index)
            places[index + 1] = places[index] + AdvanceOf(text[index]) * size / 12.0;
        return places;
    }
    void DrawCharacters(const std::uint8_t* text, std::int32_t count, const std::int32_t* lefts,
                        std::int32_t baseline) override
    {
        drawn.push_back(DrawnText{std::string(text, text + count), std::vector<std::int32_t>(lefts, lefts + count),
                                  baseline, Port().text.mode, Port().text.size, Port().text.face,
                                  Port().fore});
    }

    void FillRect(const txeShortRect& rect, const txeColor& color) override { filled.emplace_back(rect, color); }
    void InvertRect(const txeShortRect& rect) override { inverted.push_back(rect); }
    void PaintHighlight(const txeShortRect& rect) override { highlighted.push_back(rect); }
    void MovePixels(const txeShortRect& rect, std::int16_t horizontal, std::int16_t vertical) override
    {
        // Stored as a point with the vertical first, the reverse of the parameter order.
        moved.push_back({rect, txePoint{vertical, horizontal}});
    }
    void LineTo(txePoint point) override
    {
        txePenState& pen = Port().pen;
        // Recorded before the pen moves, since the line starts where the pen stands. The next line
        // then goes on from this one's end.
        lines.push_back(DrawnLine{txePoint{pen.v, pen.h}, point, pen.pattern});
        pen.v = point.v;
        pen.h = point.h;
    }

    std::int16_t FamilyFromName(const std::string& name) const override
    {
        // The family number is the index in kFamilies, and the name has to match exactly; -1 means
        // no such family.
        for (std::size_t family = 0; family < kFamilies.size(); ++family) {
            if (kFamilies[family] == name)
                return static_cast<std::int16_t>(family);
        }
        return -1;
    }
    std::string FamilyName(std::int16_t family) const override
    {
        // Out of range, negative numbers included, gives an empty name.
        return family >= 0 && family < static_cast<std::int16_t>(kFamilies.size()) ? kFamilies[family] : "";
    }
    std::int16_t ApplicationFont() const override { return 1; }

    // Time stands still until a test changes ticks, so what depends on it gives the same result in
    // every run.
    std::uint32_t TickCount() const override { return ticks; }
    std::uint32_t CaretTime() const override { return 30; }

    // Reaches any port, not just the current one, and the reference allows a test to change the
    // state directly.
    PortState& StateOf(txePlatformPort port) { return mPorts.at(port); }

    std::vector<DrawnText> drawn;
    std::vector<std::pair<txeShortRect, txeColor>> filled;
    std::vector<txeShortRect> inverted;
    std::vector<txeShortRect> highlighted;
    std::vector<DrawnLine> lines;
    std::vector<std::pair<txeShortRect, txePoint>> moved;
    std::uint32_t ticks = 1000;
    bool refusePorts = false;
    double advance;
    double wideAdvance = 0;  // of "W", when not 0
    mutable std::int32_t measuredCharacters = 0;

private:
    // The order matters, as positions serve as family numbers; ApplicationFont answers with the
    // one at 1.
    inline static const std::vector<std::string> kFamilies = {"System", "Courier Ombrel", "Palatino"};

    double AdvanceOf(std::uint8_t byte) const
    {
        // Control characters such as tab and paragraph end take no width, so they do not shift the
        // text after them.
        if (byte < 0x20)
            return 0.0;
        // One character can be made wider to test text of uneven widths; at 0 the "W" is like the
        // rest.
        return byte == 'W' && wideAdvance > 0 ? wideAdvance : advance;
    }
    PortState& Port() { return mPorts.at(mCurrent); }
    const PortState& Port() const { return mPorts.at(mCurrent); }

    std::map<txePlatformPort, PortState> mPorts;
    std::map<txePlatformRegion, txeRegionRects> mRegions;
    txePlatformPort mCurrent = kWindow;
    txePlatformPort mNextPort = 2;
    txePlatformRegion mNextRegion = 1;
};
