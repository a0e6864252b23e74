// A paragraph of a script note's own text: a text document's paragraph whose embedded notes are written whole.
#pragma once

#include "Common/file-formats/xml-text/OBXMLParagraphNodeWriter.h"

class OBXMLScriptNoteParagraphWriter : public OBXMLTextParagraphNodeWriter {
public:
    using OBXMLTextParagraphNodeWriter::OBXMLTextParagraphNodeWriter;

protected:
    std::unique_ptr<OBXMLNodeWriter> MakeEmbeddedWriter(const OBGenericRange<int>& run) override;
};
