/*
 * Splits a declaration at its first white space into type and data, and writes them joined by one
 * blank.
 */
#include "tagging/xml/obXMLDeclaration.h"

#include "platform/rbframework/RBString.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

obXMLDeclaration::obXMLDeclaration(std::string_view text)
{
    const int blank = obXMLToolkitGlobals::WhiteSpaceInStr(text);
    if (blank == 0) {
        mData = text;
        return;
    }
    mType = text.substr(0, static_cast<std::size_t>(blank - 1));
    // Positions count from 1, with 0 for none: in "DOCTYPE a" blank is 8 and rest is 9, so the
    // data starts at offset 8.
    const int rest = obXMLToolkitGlobals::NonWhiteSpaceInStr(text, blank + 1);
    if (rest != 0)
        mData = text.substr(static_cast<std::size_t>(rest - 1));
}

void obXMLDeclaration::SetData(std::string_view value)
{
    mData = value;
    MarkChanged();
}

void obXMLDeclaration::SetName(std::string_view name)
{
    mType = name;
    MarkChanged();
}

std::string obXMLDeclaration::Written() const
{
    return "<!" + obXMLToolkitGlobals::Dialect().ToFile(RBString::Uppercase(mType) + " " + mData) + ">";
}
