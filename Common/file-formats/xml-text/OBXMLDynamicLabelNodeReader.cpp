/*
 * Turns a DynamicLabel's Type into an embedded header field at the end of the text, first changing
 * "Last Revised" to "Collated Revisions", the name FieldKindOfName knows.
 */
#include "Common/file-formats/xml-text/OBXMLDynamicLabelNodeReader.h"

#include "Common/file-formats/xml-text/OBXMLHeaderFooterNode.h"
#include "TxeText/Common/embedded/OBEmbeddedHeaderObject.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBXMLDynamicLabelNodeReader::ReadAttributes()
{
    mType = GetXML().GetAttribute("Type");
    if (mType == "Last Revised")
        mType = "Collated Revisions";
}

void OBXMLDynamicLabelNodeReader::Apply()
{
    const std::int32_t kind = OBXMLHeaderFooterNode::FieldKindOfName(mType);
    if (kind == 0)
        return;
    mText.InsertEmbeddedRef(OBEmbeddedHeaderObject(mType, kind), mText.TextLength());
}
