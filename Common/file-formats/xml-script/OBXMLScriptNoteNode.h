// The ScriptNote element: a note's definition ID and its own text's paragraphs, which may hold notes in turn.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "text-engine/txeRecords.h"

class OBScriptNote;
class OBScriptNoteMgr;
class OBSPXMLText;
class OBTxeText;

class OBXMLScriptNoteWriter : public OBXMLNodeWriter {
public:
    // The note stored in the item.
    OBXMLScriptNoteWriter(OBXML& xml, txeMemory item) : OBXMLNodeWriter(xml, "ScriptNote"), mItem(item) {}

    void Write() override;

private:
    txeMemory mItem;
};

class OBXMLScriptNoteReader : public OBXMLNodeReader {
public:
    // The owner's text is the one read into; the owner must outlive the reader.
    OBXMLScriptNoteReader(OBSPXMLText& owner, OBXML& xml);
    // A note inside another note's text, the target; the script's notes hold the definitions. All three must
    // outlive the reader.
    OBXMLScriptNoteReader(OBXMLText& owner, OBXML& xml, const OBScriptNoteMgr& notes, OBTxeText& target);
    ~OBXMLScriptNoteReader() override;

    // The note's paragraphs, with the notes inside them, are read once, into the note, which is then inserted at
    // the end of the target.
    void Read() override;

protected:
    // An ID that names no definition takes the first definition's ID and marker.
    void ReadAttributes() override;
    void ReadText() override;
    void Apply() override;

private:
    const OBScriptNoteMgr& mNotes;
    OBTxeText& mTarget;
    std::unique_ptr<OBScriptNote> mNote;
};
