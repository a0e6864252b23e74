/*
 * Turns UTF-16 into UTF-8, with the escapes its place in the document needs, and gathers it in
 * mBuffer. Each write ends in FlushWhenFull, which hands the buffer to the target once it holds 64
 * KiB; a smaller rest waits for Flush or the destructor. The static functions run the same Append
 * on a string of their own, so their result matches what the writer sends.
 */
#include "Core/Common/xml/OBXMLEscapedWriter.h"

namespace {

constexpr std::size_t kPieceBytes = 1 << 16;

// As the library's formatter escapes: in text also the carriage return, in attributes the white space that
// reading would otherwise normalise; it leaves ">" in attributes and "'" everywhere as they are.
const char* EscapeOf(char16_t character, bool inAttribute)
{
    switch (character) {
    case u'&':
        return "&amp;";
    case u'<':
        return "&lt;";
    case u'>':
        return inAttribute ? nullptr : "&gt;";
    case u'"':
        return inAttribute ? "&quot;" : nullptr;
    case u'\r':
        return "&#xD;";
    case u'\n':
        return inAttribute ? "&#xA;" : nullptr;
    case u'\t':
        return inAttribute ? "&#x9;" : nullptr;
    default:
        return nullptr;
    }
}

bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// The first byte tells the length and holds the top bits, each later one six more: U+00E9 becomes
// C3 A9, U+20AC becomes E2 82 AC. Surrogates are not checked here, so the caller sorts them out
// first.
void AppendUTF8(std::string& out, char32_t code)
{
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

} // namespace

OBXMLEscapedWriter::~OBXMLEscapedWriter()
{
    try {
        Flush();
    } catch (...) {
        // A destructor must not throw; the caller that wants the error flushes first.
    }
}

void OBXMLEscapedWriter::Raw(std::string_view ascii)
{
    mBuffer.append(ascii);
    FlushWhenFull();
}

void OBXMLEscapedWriter::Raw(std::u16string_view text)
{
    Append(mBuffer, text, Escapes::kNone);
    FlushWhenFull();
}

void OBXMLEscapedWriter::Text(std::u16string_view text)
{
    Append(mBuffer, text, Escapes::kText);
    FlushWhenFull();
}

void OBXMLEscapedWriter::AttributeValue(std::u16string_view value)
{
    Append(mBuffer, value, Escapes::kAttribute);
    FlushWhenFull();
}

void OBXMLEscapedWriter::Flush()
{
    if (mBuffer.empty())
        return;
    // Handed on once even when the target fails; the buffer keeps its room for the next piece.
    struct Emptied {
        // Cleared by a destructor so that a throw from writeChars is covered too; otherwise the
        // next Flush would send the same bytes again.
        std::string& buffer;
        ~Emptied() { buffer.clear(); }
    } emptied{mBuffer};
    mTarget.writeChars(reinterpret_cast<const XMLByte*>(mBuffer.data()), mBuffer.size(), nullptr);
}

std::string OBXMLEscapedWriter::EscapedAttribute(std::u16string_view value)
{
    std::string out;
    Append(out, value, Escapes::kAttribute);
    return out;
}

std::string OBXMLEscapedWriter::EscapedText(std::u16string_view text)
{
    std::string out;
    Append(out, text, Escapes::kText);
    return out;
}

// A surrogate pair must lie within one text: split over two calls, each half counts as lone.
void OBXMLEscapedWriter::Append(std::string& out, std::u16string_view text, Escapes escapes)
{
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char16_t unit = text[index];
        // Every character with an escape is ASCII, so only this branch looks one up.
        if (unit < 0x80) {
            const char* escape = escapes == Escapes::kNone ? nullptr : EscapeOf(unit, escapes == Escapes::kAttribute);
            if (escape != nullptr)
                out += escape;
            else
                out += static_cast<char>(unit);
        } else if (IsHighSurrogate(unit) && index + 1 < text.size() && IsLowSurrogate(text[index + 1])) {
            // Each half gives ten bits, counted from 0x10000: D83D DE00 makes 0x10000 + 0xF400 +
            // 0x200, which is U+1F600.
            AppendUTF8(out, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(text[index + 1]) - 0xDC00));
            // Skips the low half, which would otherwise be met again as a lone surrogate and add a
            // U+FFFD.
            ++index;
        } else if (IsHighSurrogate(unit) || IsLowSurrogate(unit)) {
            // UTF-8 cannot hold a lone surrogate (the cleaned texts never have one).
            AppendUTF8(out, 0xFFFD);
        } else {
            AppendUTF8(out, unit);
        }
    }
}

void OBXMLEscapedWriter::FlushWhenFull()
{
    // Tested after a whole run is added, so a piece can be larger: 65,530 bytes and 10 more go out
    // as 65,540.
    if (mBuffer.size() >= kPieceBytes)
        Flush();
}
