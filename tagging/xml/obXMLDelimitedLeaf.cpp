/*
 * Keeps a node's text in protected form, undoes that for readers, and wraps the text in its two
 * marks when writing.
 */
#include "tagging/xml/obXMLDelimitedLeaf.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

// The closing mark must end in ">", as its last byte is dropped here: "]]>" gives "]]&gt;".
obXMLDelimitedLeaf::obXMLDelimitedLeaf(std::string_view opening, std::string_view closing)
    : mOpening(opening), mClosing(closing),
      mProtectedClosing(std::string(closing.substr(0, closing.size() - 1)) + "&gt;")
{
}

std::string obXMLDelimitedLeaf::GetData() const
{
    return obXMLStoredForm::ReplaceAll(mData, mProtectedClosing, mClosing);
}

void obXMLDelimitedLeaf::SetData(std::string_view value)
{
    mData = obXMLStoredForm::ReplaceWhileFound(value, mClosing, mProtectedClosing);
    MarkChanged();
}

std::string obXMLDelimitedLeaf::Written() const
{
    return std::string(mOpening) + obXMLToolkitGlobals::Dialect().ToFile(mData) + std::string(mClosing);
}
