/*
 * Moves a title page between its text object and the TitlePage element, handing the header and
 * footer, the content and the text state to their own nodes in the same order both ways.
 */
#include "Common/file-formats/xml-text/OBXMLTitlePageNode.h"

#include "Common/file-formats/xml-text/OBXMLHeaderFooterNode.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/xml-text/OBXMLTextStateNode.h"
#include "Core/Common/xml/OBXMLNodeAccess.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

namespace OBXMLTitlePageNode {

void ReadTitlePage(OBMultiPageText& titlePage, OBXML& xml)
{
    const OBXMLReadNode node(xml, "TitlePage");
    if (!node.IsEntered())
        return;
    OBXMLHeaderFooterNode::ReadHeaderAndFooter(titlePage.HeaderMgr(), xml);
    OBXMLText(xml, titlePage).ReadContentElement("Content");
    // Comes after the content, because the stored selection is clamped to the text's length at
    // this moment.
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
