/*
 * Writes a note as its ID and paragraphs, and reads one back in a fixed order. The attributes pick
 * the definition, the text fills the note, and Apply then inserts it, so the target receives a
 * note whose ID, marker and text are already set.
 */
#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"

#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/file-formats/xml-script/OBXMLObjectRevision.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteText.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/file-formats/OBXMLValues.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBXMLScriptNoteWriter::Write()
{
    const OBScriptNote note(mItem);
    GetXML().SetAttribute("ID", OBXMLValues::FormatInt(note.GetID()));
    OBXMLScriptNoteText(GetXML(), *note.Text(), mScript).WriteParagraphs();
}

OBXMLScriptNoteReader::OBXMLScriptNoteReader(OBXMLText& owner, OBXML& xml, OBSPXMLText& script, OBTxeText& target)
    : OBXMLNodeReader(owner, xml), mScript(script), mTarget(target), mNote(std::make_unique<OBScriptNote>(1, '\0'))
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
    const OBScriptNoteMgr& notes = mScript.GetDocumentText().Data().Data().mScriptNoteMgr;
    const std::int32_t id = OBXMLValues::ParseInt(GetXML().GetAttribute("ID"));
    // A negative ID is looked up as 1. With definitions 2 and 4, an ID of 7 matches neither and
    // takes 2; with no definitions at all, the note keeps the ID 1 and '\0' marker it was
    // constructed with.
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
    // The element is none of a text's own: only the paragraphs in it are read.
    OBXMLScriptNoteText text(GetXML(), *mNote->Text(), mScript);
    OBNullXMLNodeReader(text, GetXML()).Read();
}

void OBXMLScriptNoteReader::Apply()
{
    // The length is taken before the insertion, when it is the offset the note will have; the
    // revision is then read for that same offset.
    const std::int32_t offset = mTarget.TextLength();
    mTarget.InsertEmbeddedRef(*mNote, offset);
    OBXMLObjectRevision::Read(GetXML(), mTarget, offset);
}
