// The ScriptNote element: a note's definition ID and its own text's paragraphs.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "text-engine/txeRecords.h"

class OBScriptNote;
class OBSPXMLText;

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
    ~OBXMLScriptNoteReader() override;

    // The note's paragraphs are read once, into the note, which is then inserted at the end of the text.
    void Read() override;

protected:
    // An ID that names no definition takes the first definition's ID and marker.
    void ReadAttributes() override;
    void ReadText() override;
    void Apply() override;

private:
    OBSPXMLText& mOwner;
    std::unique_ptr<OBScriptNote> mNote;
};
