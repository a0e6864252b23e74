#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"

#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/OBXMLValues.h"
#include "TxeText/Common/OBTxeText.h"

void OBXMLScriptNoteWriter::Write()
{
    const OBScriptNote note(mItem);
    GetXML().SetAttribute("ID", OBXMLValues::FormatInt(note.GetID()));
    OBXMLText(GetXML(), *note.Text()).WriteParagraphs();
}

OBXMLScriptNoteReader::OBXMLScriptNoteReader(OBSPXMLText& owner, OBXML& xml)
    : OBXMLNodeReader(owner, xml), mOwner(owner), mNote(std::make_unique<OBScriptNote>(1, '\0'))
{
}

OBXMLScriptNoteReader::~OBXMLScriptNoteReader() = default;

void OBXMLScriptNoteReader::Read()
{
    CountProgress();
    ReadAttributes();
    ReadText();
    Apply();
}

void OBXMLScriptNoteReader::ReadAttributes()
{
    const std::int32_t id = OBXMLValues::ParseInt(GetXML().GetAttribute("ID"));
    const OBScriptNoteMgr& notes = mOwner.GetDocumentText().Data().Data().mScriptNoteMgr;
    const OBNoteMarker* definition = notes.FindDefinitionByID(id < 0 ? 1 : id);
    if (definition == nullptr && !notes.GetDefinitions().empty())
        definition = &notes.GetDefinitions().front();
    if (definition == nullptr)
        return;
    mNote->SetID(definition->GetID());
    mNote->SetMarker(definition->Marker());
}

void OBXMLScriptNoteReader::ReadText()
{
    // The element is none of a text's own, so its reader reads only the paragraphs in it.
    OBXMLText(GetXML(), *mNote->Text()).CreateNodeReader()->Read();
}

void OBXMLScriptNoteReader::Apply()
{
    OBSPText& target = mOwner.GetSPText();
    target.InsertEmbeddedRef(*mNote, target.TextLength());
}
