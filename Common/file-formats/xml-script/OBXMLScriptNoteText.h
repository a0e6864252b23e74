// Ties a script note's own text to an XML cursor: its paragraphs are a text document's, and the notes, omitted scenes
// and dual dialogue pasted into it are elements of their own, as in the script.
#pragma once

#include "Common/file-formats/xml-text/OBXMLText.h"

class OBSPText;
class OBSPXMLText;

class OBXMLScriptNoteText : public OBXMLText {
public:
    // For writing: script paragraphs inside the note take the script's elements. The cursor, the note's text and the
    // script must outlive this object.
    OBXMLScriptNoteText(OBXML& xml, OBTxeText& text, OBSPText& script);
    // For reading: the objects read take the elements and note definitions of the script being read, which must
    // outlive this object too.
    OBXMLScriptNoteText(OBXML& xml, OBTxeText& text, OBSPXMLText& script);

    std::unique_ptr<OBXMLNodeReader> CreateNodeReader() override;
    std::unique_ptr<OBXMLNodeWriter> CreateParagraphWriter(OBXML& xml, const OBGenericRange<int>& range) override;

private:
    OBSPText& mScript;
    OBSPXMLText* mReading = nullptr;
};
