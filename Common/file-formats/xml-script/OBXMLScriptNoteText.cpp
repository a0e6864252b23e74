#include "Common/file-formats/xml-script/OBXMLScriptNoteText.h"

#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteParagraphWriter.h"

std::unique_ptr<OBXMLNodeReader> OBXMLScriptNoteText::CreateNodeReader()
{
    if (mNotes != nullptr && GetXML().IsNodeNamed("ScriptNote"))
        return std::make_unique<OBXMLScriptNoteReader>(*this, GetXML(), *mNotes, GetText());
    return OBXMLText::CreateNodeReader();
}

std::unique_ptr<OBXMLNodeWriter> OBXMLScriptNoteText::CreateParagraphWriter(OBXML& xml,
                                                                            const OBGenericRange<int>& range)
{
    return std::make_unique<OBXMLScriptNoteParagraphWriter>(xml, GetText(), range);
}
