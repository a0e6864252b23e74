/*
 * Keeps a CDATA text in a form that cannot close its section early, and turns that form back when
 * the text is asked for.
 */
#include "tagging/xml/obXMLCDataSection.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

std::string obXMLCDataSection::GetData() const
{
    return obXMLStoredForm::ReplaceAll(mData, "]]&gt;", "]]>");
}

void obXMLCDataSection::SetData(std::string_view value)
{
    mData = obXMLStoredForm::ReplaceWhileFound(value, "]]>", "]]&gt;");
    MarkChanged();
}

std::string obXMLCDataSection::Written() const
{
    return "<![CDATA[" + obXMLToolkitGlobals::Dialect().ToFile(mData) + "]]>";
}
