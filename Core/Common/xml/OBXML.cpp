/*
 * Builds the cursor's convenience calls on its virtual ones, so each kind of cursor shares them.
 * Buffers are viewed as bytes for parsing, numbers are read from attribute strings, and buffered
 * writing goes through Serialise.
 */
#include "Core/Common/xml/OBXML.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBOStream.h"

#include <cctype>
#include <charconv>
#include <cstdint>
#include <limits>

namespace {

// The view borrows the buffer's memory and copies nothing.
std::string_view BytesOf(const OBMemObject& buffer)
{
    return {reinterpret_cast<const char*>(buffer.GetData()),
            static_cast<std::size_t>(buffer.GetSize())};
}

// As the C library's "%d" reads it: leading white space, an optional sign, digits.
int ParseLeadingInt(std::string_view text)
{
    std::size_t start = 0;
    while (start < text.size() && std::isspace(static_cast<unsigned char>(text[start])))
        ++start;
    // std::from_chars takes a '-' but no '+', so a '+' is skipped only before a digit: "+5" gives
    // 5, "+-5" gives -1.
    if (start + 1 < text.size() && text[start] == '+' &&
        std::isdigit(static_cast<unsigned char>(text[start + 1])))
        ++start;
    int value = -1;
    const auto [end, error] = std::from_chars(text.data() + start, text.data() + text.size(), value);
    // "12px" gives 12; no digits or a number too large for int gives -1.
    return error == std::errc() ? value : -1;
}

} // namespace

int OBXML::GetIntAttribute(std::string_view name) const
{
    return ParseLeadingInt(GetAttribute(name));
}

void OBXML::GetAttributes(std::span<const std::string_view> names,
                          const std::function<void(std::size_t, std::string_view)>& read) const
{
    for (std::size_t index = 0; index < names.size(); ++index)
        if (HasAttribute(names[index]))
            read(index, GetAttribute(names[index]));
}

bool OBXML::Parse(const OBMemObject& buffer)
{
    return Parse(BytesOf(buffer));
}

bool OBXML::Validate(const OBMemObject& buffer, const std::string& schemaPath)
{
    return Validate(BytesOf(buffer), schemaPath);
}

void OBXML::WriteBuffered(OBOStream& stream) const
{
    // Serialising comes first, so if it throws the stream is still untouched.
    const std::string bytes = Serialise();
    OB_ASSERT(bytes.size() <= std::numeric_limits<std::int32_t>::max(), "Core/Common/OBXML");
    stream.SetPosition(0);
    stream.WriteBytes(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}
