// Ties a script note's own text to an XML cursor: its paragraphs are a text document's, and the notes pasted into
// it are ScriptNote elements of their own, as in the script.
#pragma once

#include "Common/file-formats/xml-text/OBXMLText.h"

class OBScriptNoteMgr;

class OBXMLScriptNoteText : public OBXMLText {
public:
    // For writing; the cursor and the note's text must outlive this object.
    OBXMLScriptNoteText(OBXML& xml, OBTxeText& text) : OBXMLText(xml, text) {}
    // For reading: the notes read take the script's definitions, which must outlive this object too.
    OBXMLScriptNoteText(OBXML& xml, OBTxeText& text, const OBScriptNoteMgr& notes)
        : OBXMLText(xml, text), mNotes(&notes)
    {
    }

    std::unique_ptr<OBXMLNodeReader> CreateNodeReader() override;
    std::unique_ptr<OBXMLNodeWriter> CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range) override;

private:
    const OBScriptNoteMgr* mNotes = nullptr;
};
