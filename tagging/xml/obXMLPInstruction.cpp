#include "tagging/xml/obXMLPInstruction.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

std::string obXMLPInstruction::GetData() const
{
    return obXMLStoredForm::ReplaceAll(mData, "?&gt;", "?>");
}

void obXMLPInstruction::SetData(std::string_view value)
{
    const int blank = obXMLToolkitGlobals::WhiteSpaceInStr(value);
    const std::size_t targetLength = blank == 0 ? value.size() : static_cast<std::size_t>(blank - 1);
    mData = std::string(value.substr(0, targetLength)) +
            obXMLStoredForm::ReplaceWhileFound(value.substr(targetLength), "?>", "?&gt;");
    MarkChanged();
}

std::string obXMLPInstruction::Written() const
{
    return "<?" + obXMLToolkitGlobals::Dialect().ToFile(mData) + "?>";
}
