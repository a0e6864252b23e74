/*
 * Keeps character data in a form without "]]>", which SetData establishes and GetData undoes.
 * Writing starts from the stored form, not from what GetData returns.
 */
#include "tagging/xml/obXMLTextSection.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

#include <algorithm>

namespace {

constexpr std::string_view kSectionEnd = "]]>";
constexpr std::string_view kProtectedSectionEnd = "]]&gt;";

} // namespace

obXMLTextSection::obXMLTextSection(std::string_view text)
{
    // Decoding comes first, so a "]]>" that only appears once "]]&gt;" is decoded is still
    // protected by SetData.
    SetData(obXMLToolkitGlobals::DecodeXMLText(text));
}

std::string obXMLTextSection::GetData() const
{
    return obXMLStoredForm::ReplaceAll(mData, kProtectedSectionEnd, kSectionEnd);
}

void obXMLTextSection::SetData(std::string_view value)
{
    mData = obXMLStoredForm::ReplaceAll(value, kSectionEnd, kProtectedSectionEnd);
    MarkChanged();
}

bool obXMLTextSection::IsWhiteSpace() const
{
    // True for empty data as well.
    return std::all_of(mData.begin(), mData.end(), [](char c) { return obXMLToolkitGlobals::IsWhiteSpace(c); });
}

std::string obXMLTextSection::Written() const
{
    // Quotes are replaced after the escaping; the other way round, the "&" of "&quot;" would
    // itself be escaped.
    return obXMLStoredForm::ReplaceAll(obXMLToolkitGlobals::EncodeXMLText(mData), "\"", "&quot;");
}
