/*
 * Describes a text document as a table of sections, each with an element name, a writer and a
 * reader, and runs that table in both directions. Writing follows the table's order, while reading
 * walks the table once for each of two passes. The section functions are static so that the table
 * can hold them; they get the XML cursor and the document's parts from the document passed in. The
 * OBXMLText passed along is used by the Content section alone.
 */
#include "Common/file-formats/xml-text/OBTextXMLDocument.h"

#include "Common/file-formats/xml-text/OBXMLHeaderFooterNode.h"
#include "Common/file-formats/xml-text/OBXMLPageLayoutNode.h"
#include "Common/file-formats/xml-text/OBXMLSpellCheckIgnoreListsNode.h"
#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/xml-text/OBXMLTextStateNode.h"
#include "Common/file-formats/xml-script/OBXMLWindowStateNode.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

#include <algorithm>

namespace {

constexpr const char* kUserDocumentData = "UserDocumentData";

} // namespace

// The header and footer are read first, so that the content is laid out with them.
const std::array<OBTextXMLDocument::Section, 7> OBTextXMLDocument::kSections{{
    {"Content", WriteContentSection, ReadContentSection},
    {"HeaderAndFooter", WriteHeaderAndFooter, ReadHeaderAndFooter, OBXMLSectionPass::kFirst},
    {"SpellCheckIgnoreLists", WriteSpellCheckIgnoreLists, ReadSpellCheckIgnoreLists},
    {"PageLayout", WritePageLayout, ReadPageLayout},
    {"WindowState", WriteWindowState, ReadWindowState},
    {"TextState", WriteTextState, ReadTextState},
    {"UserDocumentData", WriteUserDocumentData, ReadUserDocumentData},
}};

std::unique_ptr<OBXMLText> OBTextXMLDocument::MakeXMLText()
{
    // The parts must hold a text by now: it is dereferenced without a check here and in the
    // section functions.
    return std::make_unique<OBXMLText>(GetXML(), *GetParts().text);
}

void OBTextXMLDocument::WriteContent(OBXMLText& xmlText)
{
    OBWriteXMLSections<OBTextXMLDocument>(kSections, *this, xmlText);
}

void OBTextXMLDocument::ReadContent(OBXMLText& xmlText)
{
    // The outer loop is over the passes, so HeaderAndFooter, marked kFirst, is read before Content
    // although it stands second in the table.
    for (const OBXMLSectionPass pass : {OBXMLSectionPass::kFirst, OBXMLSectionPass::kInOrder})
        OBReadXMLSections<OBTextXMLDocument>(kSections, pass, *this, xmlText);
}

// The page layout sections call this virtual method and do not name a node type, so a derived
// document can supply a node that stores more.
std::unique_ptr<OBXMLPageLayoutNode> OBTextXMLDocument::CreatePageLayoutNode()
{
    return std::make_unique<OBXMLTextPageLayoutNode>(GetXML(), *GetParts().text);
}

// The element name given here must match the one in ReadContentSection, or the content would not
// be found again.
void OBTextXMLDocument::WriteContentSection(OBTextXMLDocument&, OBXMLText& xmlText)
{
    xmlText.WriteContentElement("Content");
}

void OBTextXMLDocument::ReadContentSection(OBTextXMLDocument&, OBXMLText& xmlText)
{
    xmlText.ReadContentElement("Content");
}

void OBTextXMLDocument::WriteHeaderAndFooter(OBTextXMLDocument& document, OBXMLText&)
{
    // The header and footer have texts of their own in the header manager, so the OBXMLText of the
    // body is not used.
    OBXMLHeaderFooterNode::WriteHeaderAndFooter(document.GetParts().text->HeaderMgr(), document.GetXML());
}

void OBTextXMLDocument::ReadHeaderAndFooter(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLHeaderFooterNode::ReadHeaderAndFooter(document.GetParts().text->HeaderMgr(), document.GetXML());
}

void OBTextXMLDocument::WriteSpellCheckIgnoreLists(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLSpellCheckIgnoreListsNode(document.GetXML(), *document.GetParts().text).Write();
}

void OBTextXMLDocument::ReadSpellCheckIgnoreLists(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLSpellCheckIgnoreListsNode(document.GetXML(), *document.GetParts().text).Read();
}

void OBTextXMLDocument::WritePageLayout(OBTextXMLDocument& document, OBXMLText&)
{
    // The node lives until the end of this statement, which covers its single call.
    document.CreatePageLayoutNode()->Write();
}

void OBTextXMLDocument::ReadPageLayout(OBTextXMLDocument& document, OBXMLText&)
{
    document.CreatePageLayoutNode()->Read();
}

void OBTextXMLDocument::WriteWindowState(OBTextXMLDocument& document, OBXMLText&)
{
    // Handed on as a pointer, unlike the text, because the node accepts a null document.
    OBXMLWindowStateNode(document.GetXML(), document.GetParts().document).Write();
}

void OBTextXMLDocument::ReadWindowState(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLWindowStateNode(document.GetXML(), document.GetParts().document).Read();
}

void OBTextXMLDocument::WriteTextState(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLTextStateNode(document.GetXML(), *document.GetParts().text).WriteTextState();
}

void OBTextXMLDocument::ReadTextState(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLTextStateNode(document.GetXML(), *document.GetParts().text).ReadTextState();
}

void OBTextXMLDocument::WriteUserDocumentData(OBTextXMLDocument& document, OBXMLText&)
{
    // The entries are written in list order; a null list writes nothing.
    if (const OBXMLUserDataList* kept = document.GetParts().userData)
        std::for_each(kept->begin(), kept->end(), OBXMLUserDataNodeWriter(document.GetXML()));
}

void OBTextXMLDocument::ReadUserDocumentData(OBTextXMLDocument& document, OBXMLText&)
{
    OBXMLUserDataList* kept = document.GetParts().userData;
    OBXML& xml = document.GetXML();
    // The list is tested first, so that without one the cursor does not move and needs no way
    // back.
    if (kept == nullptr || !xml.MoveToChild(kUserDocumentData))
        return;
    // MoveToChild already stands on the first element, hence the test at the end. Each entry is
    // appended empty and then filled in place; entries already in the list stay.
    do
        OBXMLUserData::Keep(kept->emplace_back(), xml);
    while (xml.MoveToNextSibling(kUserDocumentData));
    // The elements are siblings, so a single step up returns to the root after any number of them.
    xml.MoveToParent();
}
