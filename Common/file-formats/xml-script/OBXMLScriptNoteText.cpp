/*
 * Supplies the readers and writers for what a note's text contains. The constructor decides
 * whether embedded objects can be read: only the one taking an OBSPXMLText sets mReading, and
 * without it CreateNodeReader goes straight to the base class.
 */
#include "Common/file-formats/xml-script/OBXMLScriptNoteText.h"

#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/file-formats/xml-script/OBXMLEmbeddedObjects.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteParagraphWriter.h"

OBXMLScriptNoteText::OBXMLScriptNoteText(OBXML& xml, OBTxeText& text, OBSPText& script)
    : OBXMLText(xml, text), mScript(script)
{
}

OBXMLScriptNoteText::OBXMLScriptNoteText(OBXML& xml, OBTxeText& text, OBSPXMLText& script)
    : OBXMLText(xml, text), mScript(script.GetSPText()), mReading(&script)
{
}

std::unique_ptr<OBXMLNodeReader> OBXMLScriptNoteText::CreateNodeReader()
{
    std::unique_ptr<OBXMLNodeReader> reader;
    if (mReading != nullptr)
        reader = OBXMLEmbeddedObjects::MakeReader(GetXML().GetNodeName(), *this, GetXML(), *mReading, GetText());
    // An element that is no embedded object leaves the reader null and is handled as ordinary text
    // content.
    return reader ? std::move(reader) : OBXMLText::CreateNodeReader();
}

std::unique_ptr<OBXMLNodeWriter> OBXMLScriptNoteText::CreateParagraphWriter(OBXML& xml,
                                                                            const OBGenericRange<int>& range)
{
    return std::make_unique<OBXMLScriptNoteParagraphWriter>(xml, GetText(), range, mScript);
}
