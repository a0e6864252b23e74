// The ScriptNote element: a note's definition ID and its own text's paragraphs, which may hold notes, omitted scenes
// and dual dialogue in turn.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Common/file-formats/OBXMLNodeWriter.h"
#include "text-engine/txeRecords.h"

class OBScriptNote;
class OBSPText;
class OBSPXMLText;
class OBTxeText;

class OBXMLScriptNoteWriter : public OBXMLNodeWriter {
public:
    // The note stored in the item; script paragraphs inside it take the script's elements, so the script must
    // outlive the writer.
    OBXMLScriptNoteWriter(OBXML& xml, OBSPText& script, txeMemory item)
        : OBXMLNodeWriter(xml, "ScriptNote"), mScript(script), mItem(item)
    {
    }

    void Write() override;

private:
    OBSPText& mScript;
    txeMemory mItem;
};

class OBXMLScriptNoteReader : public OBXMLNodeReader {
public:
    // A note in the target, the text of the script being read or a text inside it (another note's); the script's
    // notes hold the definitions. All must outlive the reader.
    OBXMLScriptNoteReader(OBXMLText& owner, OBXML& xml, OBSPXMLText& script, OBTxeText& target);
    ~OBXMLScriptNoteReader() override;

    // The note's paragraphs, with the objects inside them, are read once, into the note, which is then inserted at
    // the end of the target.
    void Read() override;

protected:
    // An ID that names no definition takes the first definition's ID and marker.
    void ReadAttributes() override;
    void ReadText() override;
    void Apply() override;

private:
    OBSPXMLText& mScript;
    OBTxeText& mTarget;
    std::unique_ptr<OBScriptNote> mNote;
};
