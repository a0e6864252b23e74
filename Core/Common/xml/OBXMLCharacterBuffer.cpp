/*
 * Keeps characters as Mac OS Roman bytes until a unit without an exact byte arrives, then converts
 * everything held to UTF-16 and stays there. Append tries AppendBytes first and falls back to
 * Widen, while Holds and Units read through View, which picks the form in use. One byte stands for
 * one unit, so spans made earlier need no adjusting.
 */
#include "Core/Common/xml/OBXMLCharacterBuffer.h"

#include "Core/Common/strings/OBMacRoman.h"

#include <optional>
#include <utility>

namespace {

// Only a byte that reads back as the unit: the document is to answer and write as it was read.
std::optional<char> OwnByte(char16_t unit)
{
    if (unit < 0x80)
        return static_cast<char>(unit);
    const std::optional<char> byte = OBMacRoman::FromCodePoint(unit);
    if (!byte || OBMacRoman::ToCodePoint(static_cast<unsigned char>(*byte)) != unit)
        return std::nullopt;
    return byte;
}

} // namespace

void OBXMLCharacterBuffer::Reserve(std::size_t characters)
{
    if (mWide)
        mUnits.reserve(characters);
    else
        mBytes.reserve(characters);
}

OBXMLCharacterBuffer::Span OBXMLCharacterBuffer::Append(std::u16string_view units)
{
    // Taken before anything is added, so the start is the old end; a Widen below does not change
    // the count.
    const Span span{static_cast<Index>(Size()), static_cast<Index>(units.size())};
    if (!mWide && !AppendBytes(units))
        Widen();
    if (mWide)
        mUnits += units;
    return span;
}

OBXMLCharacterBuffer::Span OBXMLCharacterBuffer::AppendCopy(Span span)
{
    const Span copy{static_cast<Index>(Size()), span.length};
    if (mWide)
        mUnits.append(mUnits, span.start, span.length);
    else
        mBytes.append(mBytes, span.start, span.length);
    return copy;
}

bool OBXMLCharacterBuffer::Holds(Span span, std::u16string_view units) const
{
    if (span.length != units.size())
        return false;
    const OBXMLTextView held = View(span);
    if (const std::u16string_view* kept = held.Units())
        return *kept == units;
    return OBMacRoman::SameText(units, *held.Bytes());
}

OBXMLTextView OBXMLCharacterBuffer::View(Span span) const
{
    // Every span was made for the buffer as it now stands.
    if (mWide)
        return std::u16string_view(mUnits.data() + span.start, span.length);
    return OBXMLTextView::OfBytes(std::string_view(mBytes.data() + span.start, span.length));
}

std::u16string_view OBXMLCharacterBuffer::Units(Span span, std::u16string& widened) const
{
    const OBXMLTextView held = View(span);
    if (const std::u16string_view* kept = held.Units())
        return *kept;
    // The caller's string may already hold text, so the view starts at its old end: with 5 units
    // there and a span of 3, it covers units 5 to 7.
    const std::size_t start = widened.size();
    OBMacRoman::AppendUTF16(widened, *held.Bytes());
    return std::u16string_view(widened).substr(start);
}

bool OBXMLCharacterBuffer::AppendBytes(std::u16string_view units)
{
    const std::size_t start = mBytes.size();
    mBytes.resize(start + units.size());
    char* written = mBytes.data() + start;
    for (const char16_t unit : units) {
        const std::optional<char> byte = OwnByte(unit);
        if (!byte) {
            // Cuts off the bytes already written for this run, so that Widen converts only earlier
            // characters and Append adds the whole run as units.
            mBytes.resize(start);
            return false;
        }
        *written++ = *byte;
    }
    return true;
}

// The room reserved for bytes is kept for units.
void OBXMLCharacterBuffer::Widen()
{
    std::u16string units;
    units.reserve(mBytes.capacity());
    // Gives back the very units appended, since OwnByte admits only bytes that read back as their
    // unit.
    OBMacRoman::AppendUTF16(units, mBytes);
    mUnits = std::move(units);
    mBytes = {};
    mWide = true;
}
