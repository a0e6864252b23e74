/*
 * Offers each embedded run to OBXMLEmbeddedObjects first and leaves it to the base class when that
 * makes no writer.
 */
#include "Common/file-formats/xml-script/OBXMLScriptNoteParagraphWriter.h"

#include "Common/file-formats/xml-script/OBXMLEmbeddedObjects.h"

std::unique_ptr<OBXMLNodeWriter> OBXMLScriptNoteParagraphWriter::MakeEmbeddedWriter(const OBGenericRange<int>& run)
{
    if (std::unique_ptr<OBXMLNodeWriter> writer = OBXMLEmbeddedObjects::MakeWriter(GetXML(), mScript, GetText(), run))
        return writer;
    return OBXMLTextParagraphNodeWriter::MakeEmbeddedWriter(run);
}
