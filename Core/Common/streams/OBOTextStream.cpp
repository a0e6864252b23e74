/*
 * Funnels the text writes into WriteBytes: a short goes to WriteULong, which formats the decimal
 * digits and hands them to WriteString.
 */
#include "Core/Common/streams/OBOTextStream.h"

void OBOTextStream::WriteShort(std::int16_t value)
{
    // Widening through the signed type keeps the sign: -2 becomes FFFFFFFE, which WriteULong
    // prints as "-2".
    WriteULong(static_cast<std::uint32_t>(static_cast<std::int32_t>(value)));
}

void OBOTextStream::WriteULong(std::uint32_t value)
{
    WriteString(std::to_string(static_cast<std::int32_t>(value)));
}

void OBOTextStream::WriteString(const std::string& text)
{
    WriteBytes(text.data(), static_cast<std::int32_t>(text.size()));
}

void OBOTextStream::WriteStdString(const OBString& text)
{
    WriteString(text);
}

void OBOTextStream::WriteLine(const std::string& text, OBLineEnd end)
{
    WriteString(text);
    WriteString(end == OBLineEnd::kReturnLineFeed ? "\r\n" : "\r");
}
