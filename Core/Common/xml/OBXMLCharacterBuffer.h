// The characters of a read document in one buffer. A script's characters nearly all have a Mac OS Roman byte of
// their own, so it keeps one byte a character, half the room of the reader's UTF-16, until a character without one
// arrives; from then on it keeps two bytes a unit for the whole document.
// A span stays valid across that change: it counts characters, which are units in both forms.
#pragma once

#include "Core/Common/xml/OBXMLTextView.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

class OBXMLCharacterBuffer {
public:
    using Index = std::uint32_t;
    struct Span {
        Index start = 0;
        Index length = 0;
    };

    // Room for this many characters in the form it keeps now.
    void Reserve(std::size_t characters);
    Span Append(std::u16string_view units);
    // A copy of the span's characters at the end.
    Span AppendCopy(Span span);
    // Whether the span ends the buffer, where an append extends it.
    bool Ends(Span span) const { return span.start + span.length == Size(); }
    // Whether the span holds the units.
    bool Holds(Span span, std::u16string_view units) const;

    // Valid until the next append.
    OBXMLTextView View(Span span) const;
    // The span's characters as UTF-16 units: those kept, or those of its bytes appended to `widened`; when it has
    // room for them, views taken of it before stay valid.
    std::u16string_view Units(Span span, std::u16string& widened) const;

private:
    std::size_t Size() const { return mWide ? mUnits.size() : mBytes.size(); }
    // Appends the units as bytes when each has a byte of its own; else leaves the bytes as they were.
    bool AppendBytes(std::u16string_view units);
    void Widen();

    std::string mBytes;
    // All characters once one has no byte of its own; the bytes are then empty.
    std::u16string mUnits;
    bool mWide = false;
};
