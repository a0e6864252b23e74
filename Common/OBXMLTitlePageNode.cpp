/*
 * Reads and writes a title page as a TitlePage element: header and footer first, then the Content
 * element, then the text state. Both directions keep this same order. When the element cannot be
 * entered, reading returns at once and leaves the title page as it was.
 */
#include "Common/OBXMLTitlePageNode.h"

#include "Common/OBXMLHeaderFooterNode.h"
#include "Common/OBXMLText.h"
#include "Common/OBXMLTextStateNode.h"
#include "Core/Common/OBXMLNodeAccess.h"
#include "TxeText/Common/OBMultiPageText.h"

namespace OBXMLTitlePageNode {

void ReadTitlePage(OBMultiPageText& titlePage, OBXML& xml)
{
    const OBXMLReadNode node(xml, "TitlePage");
    if (!node.IsEntered())
        return;
    OBXMLHeaderFooterNode::ReadHeaderAndFooter(titlePage.HeaderMgr(), xml);
    OBXMLText(xml, titlePage).ReadContentElement("Content");
    OBXMLTextStateNode(xml, titlePage).ReadTextState();
}

void WriteTitlePage(OBMultiPageText& titlePage, OBXML& xml)
{
    const OBXMLNewNode node(xml, "TitlePage");
    OBXMLHeaderFooterNode::WriteHeaderAndFooter(titlePage.HeaderMgr(), xml);
    OBXMLText(xml, titlePage).WriteContentElement("Content");
    OBXMLTextStateNode(xml, titlePage).WriteTextState();
}

} // namespace OBXMLTitlePageNode
