/*
 * Holds a colour's channels, converts them to and from the QuickDraw form and streams them by
 * name. The highlight colour is not stored: a replaceable callback, shared by the whole program,
 * supplies it on each request.
 */
#include "Core/Common/values/OBColor.h"

#include "Core/Common/streams/OBNamedField.h"

#include <utility>

namespace {

// Until the platform says otherwise: the classic light-blue highlight.
OBColor DefaultHighlight()
{
    return {0x9999, 0xCCCC, 0xFFFF};
}

std::function<OBColor()>& HighlightSource()
{
    // Built on first use, so a source can be set even from another file's static initialisation.
    // The reference returned lets the setter replace what the getter calls.
    static std::function<OBColor()> source = DefaultHighlight;
    return source;
}

} // namespace

OBColor::OBColor(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
    : mRed(red), mGreen(green), mBlue(blue)
{
}

OBColor::OBColor(const RGBColor& color) : mRed(color.red), mGreen(color.green), mBlue(color.blue) {}

OBColor OBColor::HighlightColor()
{
    return HighlightSource()();
}

void OBColor::SetHighlightColorSource(std::function<OBColor()> source)
{
    // An empty source restores the default, because calling an empty std::function throws.
    HighlightSource() = source ? std::move(source) : DefaultHighlight;
}

RGBColor OBColor::ToRGBColor() const
{
    // A channel above 0xFFFF does not survive the conversion: 0x1FFFF becomes 0xFFFF.
    return {static_cast<std::uint16_t>(mRed), static_cast<std::uint16_t>(mGreen),
            static_cast<std::uint16_t>(mBlue)};
}

void OBColor::Set(std::uint32_t red, std::uint32_t green, std::uint32_t blue)
{
    mRed = red;
    mGreen = green;
    mBlue = blue;
}

void OBColor::Read(OBIStream& stream)
{
    stream >> OBField("Red", mRed) >> OBField("Green", mGreen) >> OBField("Blue", mBlue);
}

void OBColor::Write(OBOStream& stream) const
{
    // Writes the full 32-bit values, not the cut ones of ToRGBColor.
    stream << OBField("Red", mRed) << OBField("Green", mGreen) << OBField("Blue", mBlue);
}

OBIStream& operator>>(OBIStream& stream, OBColor& color)
{
    color.Read(stream);
    return stream;
}

OBOStream& operator<<(OBOStream& stream, const OBColor& color)
{
    color.Write(stream);
    return stream;
}
