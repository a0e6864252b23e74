#include "tagging/xml/obXMLPInstruction.h"

#include "tagging/xml/obXMLStoredForm.h"
#include "tagging/xml/obXMLToolkitGlobals.h"

std::string obXMLPInstruction::GetData() const
{
    return obXMLStoredForm::ReplaceAll(mData, "?&gt;", "?>");
}

void obXMLPInstruction::SetData(std::string_view value)
{
    // The target too: one holding "?>" (a "?" read in place of a character Mac OS Roman lacks, or one the
    // program set) would end the instruction early when written.
    mData = obXMLStoredForm::ReplaceWhileFound(value, "?>", "?&gt;");
    MarkChanged();
}

std::string obXMLPInstruction::Written() const
{
    return "<?" + obXMLToolkitGlobals::Dialect().ToFile(mData) + "?>";
}
