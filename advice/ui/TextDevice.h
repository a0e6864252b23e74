// How the page drawing and the text buttons measure and draw text: on the drawing surface in its own font by
// default; tests put a fixed-advance device in its place that also keeps what was drawn.
#pragma once

#include <string>

class Graphics;

namespace advice {

class TextDevice {
public:
    virtual ~TextDevice() = default;

    // Whole pixels, in the surface's current font, size and style.
    virtual int StringWidth(const Graphics& g, const std::string& text) const;
    // The distance between two baselines, whole pixels.
    virtual int TextHeight(const Graphics& g) const;
    // `y` is the baseline.
    virtual void DrawString(Graphics& g, const std::string& text, int x, int y) const;
};

} // namespace advice
