/*
 * Keeps an attribute's value decoded and escapes it only on writing; setting the name or the value
 * marks the attribute changed.
 */
#include "tagging/xml/obXMLAttribute.h"

#include "Core/Common/xml/OBXercesAttributeValue.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>

obXMLAttribute::obXMLAttribute(std::string_view name, std::string_view value)
{
    SetName(name);
    SetData(value);
}

obXMLAttribute::obXMLAttribute(std::string_view name, std::int32_t value)
    : obXMLAttribute(name, std::to_string(value))
{
}

// Fills the fields directly, because SetData would decode again: a parsed "&lt;" that stood in the
// file as "&amp;lt;" would turn into "<".
std::shared_ptr<obXMLAttribute> obXMLAttribute::Decoded(std::string name, std::string value)
{
    std::shared_ptr<obXMLAttribute> attribute(new obXMLAttribute);
    attribute->mName = std::move(name);
    attribute->mData = std::move(value);
    attribute->mChanged = false;
    return attribute;
}

void obXMLAttribute::SetData(std::string_view value)
{
    mData = obXMLToolkitGlobals::DecodeXMLText(value);
    mChanged = true;
}

void obXMLAttribute::SetName(std::string_view name)
{
    mName = name;
    mChanged = true;
}

std::string obXMLAttribute::GetXMLString() const
{
    std::string name = mName;
    // Blanks are dropped from the written name only; GetName still gives them.
    std::erase(name, ' ');
    const obXMLDialect& dialect = obXMLToolkitGlobals::Dialect();
    std::string value = OBXercesAttributeValue::ToUTF8(OBMacRoman::ToUTF16(mData));
    // The escaped value is UTF-8 here, so another file encoding is reached by way of Mac OS Roman.
    if (dialect.fileEncoding != obXMLDialect::Encoding::UTF8)
        value = dialect.ToFile(OBMacRoman::FromUTF8(value).text);
    return dialect.ToFile(name) + "=\"" + value + "\"";
}
