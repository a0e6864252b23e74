#include "Common/file-formats/xml-script/OBXMLScriptNoteParagraphWriter.h"

#include "Common/file-formats/xml-script/OBXMLScriptNoteNode.h"
#include "Common/script-text/notes/OBScriptNote.h"
#include "TxeText/Common/OBTxeText.h"

std::unique_ptr<OBXMLNodeWriter> OBXMLScriptNoteParagraphWriter::MakeEmbeddedWriter(const OBGenericRange<int>& run)
{
    const OBEmbeddedRef object = GetText().EmbeddedRefAt(run.mStart);
    if (object.Type() == OBScriptNote::kType)
        return std::make_unique<OBXMLScriptNoteWriter>(GetXML(), object.Item());
    return OBXMLTextParagraphNodeWriter::MakeEmbeddedWriter(run);
}
