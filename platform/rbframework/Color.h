// A colour of the companion programs: red, green and blue, 0 to 255 each.
#pragma once

#include <algorithm>
#include <cstdint>

struct Color {
    Color() = default;
    // Channels outside 0 to 255 are brought to the nearest end.
    Color(int red, int green, int blue) : mRed(Channel(red)), mGreen(Channel(green)), mBlue(Channel(blue)) {}

    int Red() const { return mRed; }
    int Green() const { return mGreen; }
    int Blue() const { return mBlue; }

    bool operator==(const Color&) const = default;

private:
    static std::uint8_t Channel(int value) { return static_cast<std::uint8_t>(std::clamp(value, 0, 255)); }

    std::uint8_t mRed = 0;
    std::uint8_t mGreen = 0;
    std::uint8_t mBlue = 0;
};
