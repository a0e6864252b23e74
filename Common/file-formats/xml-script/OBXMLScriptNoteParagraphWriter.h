// A paragraph of a script note's own text: a text document's paragraph whose embedded notes, omitted scenes and dual
// dialogue are written whole.
#pragma once

#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"

class OBSPText;

class OBXMLScriptNoteParagraphWriter : public OBXMLTextParagraphNodeWriter {
public:
    // Script paragraphs inside the objects take the script's elements; the script must outlive the writer.
    OBXMLScriptNoteParagraphWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range, OBSPText& script)
        : OBXMLTextParagraphNodeWriter(xml, text, range), mScript(script)
    {
    }

protected:
    std::unique_ptr<OBXMLNodeWriter> MakeEmbeddedWriter(const OBGenericRange<int>& run) override;

private:
    OBSPText& mScript;
};
