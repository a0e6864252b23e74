// The colour value of the whole word processor: three 16-bit channels in 32-bit fields.
#pragma once

#include "Core/Common/graphics/QuickDrawTypes.h"

#include <cstdint>
#include <functional>

class OBIStream;
class OBOStream;

class OBColor {
public:
    // Black.
    OBColor() = default;
    OBColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue);
    explicit OBColor(const RGBColor& color);

    static OBColor White() { return {0xFFFF, 0xFFFF, 0xFFFF}; }
    static OBColor Black() { return {}; }
    static OBColor LightestGray() { return {0xEEEE, 0xEEEE, 0xEEEE}; }
    static OBColor LighterGray() { return {0xDDDD, 0xDDDD, 0xDDDD}; }
    static OBColor LightGray() { return {0xCCCC, 0xCCCC, 0xCCCC}; }
    static OBColor MidGray() { return {0x8888, 0x8888, 0x8888}; }

    // The system's current text-highlight colour, asked anew on every call.
    static OBColor HighlightColor();
    // The platform layer tells where the system's highlight colour comes from.
    static void SetHighlightColorSource(std::function<OBColor()> source);

    // Each channel cut to its low 16 bits.
    RGBColor ToRGBColor() const;

    std::uint32_t GetRed() const { return mRed; }
    std::uint32_t GetGreen() const { return mGreen; }
    std::uint32_t GetBlue() const { return mBlue; }
    void SetRed(std::uint32_t red) { mRed = red; }
    void SetGreen(std::uint32_t green) { mGreen = green; }
    void SetBlue(std::uint32_t blue) { mBlue = blue; }
    void Set(std::uint32_t red, std::uint32_t green, std::uint32_t blue);

    // The channels as the fields "Red", "Green" and "Blue"; a declined field keeps its value.
    void Read(OBIStream& stream);
    void Write(OBOStream& stream) const;

    friend bool operator==(const OBColor&, const OBColor&) = default;

private:
    std::uint32_t mRed = 0;
    std::uint32_t mGreen = 0;
    std::uint32_t mBlue = 0;
};

// So that a colour can be one named field of a stream object.
OBIStream& operator>>(OBIStream& stream, OBColor& color);
OBOStream& operator<<(OBOStream& stream, const OBColor& color);
