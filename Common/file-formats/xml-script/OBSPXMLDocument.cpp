/*
 * Writes and reads a script as XML by running a table of named sections around the text document's
 * own content. Writing puts out the body and then the sections in table order. Reading takes three
 * steps: first-pass sections, body, remaining sections. The handlers are static functions that get
 * the document as an argument and reach the script, title page and split view through its parts,
 * so reading changes those objects in place.
 */
#include "Common/file-formats/xml-script/OBSPXMLDocument.h"

#include "Common/script-text/OBSPText.h"
#include "Common/file-formats/xml-script/OBSPXMLText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/xml-script/OBXMLElementSettings.h"
#include "Common/file-formats/xml-text/OBXMLPageLayoutNode.h"
#include "Common/file-formats/xml-script/OBXMLSplitStateNode.h"
#include "Common/file-formats/xml-text/OBXMLTitlePageNode.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/pages/OBMultiPageText.h"

// Paragraphs name their elements and script notes their definitions, so both are read before the content; locked
// pages hold places in the text, so they follow it; actors come before the cast that names them.
const std::array<OBSPXMLDocument::Section, 13> OBSPXMLDocument::kSections{{
    {"ElementSettings", WriteElementSettings, ReadElementSettings, OBXMLSectionPass::kFirst},
    {"TitlePage", WriteTitlePage, ReadTitlePage},
    {"ScriptNoteDefinitions", WriteScriptNoteDefinitions, ReadScriptNoteDefinitions, OBXMLSectionPass::kFirst},
    {"SmartType", WriteSmartType, ReadSmartType},
    {"MoresAndContinueds", WriteMoresAndContinueds, ReadMoresAndContinueds},
    {"LockedPages", WriteLockedPages, ReadLockedPages},
    {"Revisions", WriteRevisions, ReadRevisions},
    {"DeletedText", WriteDeletedText, ReadDeletedText},
    {"SplitState", WriteSplitState, ReadSplitState},
    {"Macros", WriteMacros, ReadMacros},
    {"Actors", WriteActors, ReadActors},
    {"Cast", WriteCast, ReadCast},
    {"SceneNumberOptions", WriteSceneNumberOptions, ReadSceneNumberOptions},
}};

// Goes through the script each time and expects one to be set; neither pointer is checked.
OBSPText& OBSPXMLDocument::GetSPText() const
{
    return *GetParts().script->GetText();
}

// Gives the base class a script-aware text node, which the section handlers then receive as well.
std::unique_ptr<OBXMLText> OBSPXMLDocument::MakeXMLText()
{
    return std::make_unique<OBSPXMLText>(GetXML(), GetSPText());
}

void OBSPXMLDocument::WriteContent(OBXMLText& xmlText)
{
    OBTextXMLDocument::WriteContent(xmlText);
    OBWriteXMLSections<OBSPXMLDocument>(kSections, *this, xmlText);
}

// The two section passes must stay on either side of the body. A section that measures the text,
// such as LockedPages, would find the body not yet read if it were moved to the first pass.
void OBSPXMLDocument::ReadContent(OBXMLText& xmlText)
{
    OBReadXMLSections<OBSPXMLDocument>(kSections, OBXMLSectionPass::kFirst, *this, xmlText);
    OBTextXMLDocument::ReadContent(xmlText);
    OBReadXMLSections<OBSPXMLDocument>(kSections, OBXMLSectionPass::kInOrder, *this, xmlText);
}

std::unique_ptr<OBXMLPageLayoutNode> OBSPXMLDocument::CreatePageLayoutNode()
{
    return std::make_unique<OBXMLSPPageLayoutNode>(GetXML(), GetSPText());
}

void OBSPXMLDocument::WriteElementSettings(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteElementSettings(document.GetParts().script->GetElements(), document.GetXML());
}

// Reads into a new, empty list and moves it into the script only when it holds something.
void OBSPXMLDocument::ReadElementSettings(OBSPXMLDocument& document, OBXMLText&)
{
    // The script's elements are the file's alone: read over the list the script began with, they would keep that
    // list's other elements, whose keys then turn the file's own shortcuts away. A file naming none keeps the list.
    OBElementList elements;
    ::ReadElementSettings(document.GetXML(), elements);
    if (elements.GetElements().empty())
        return;
    OBScript& script = *document.GetParts().script;
    // The new elements must be in the script before the next two calls, which work on the script
    // and not on the local list, whose contents have been moved away.
    script.SetElements(std::move(elements.GetElements()));
    script.ApplyElementDefinitions();
    script.CompleteElements();
}

void OBSPXMLDocument::WriteTitlePage(OBSPXMLDocument& document, OBXMLText&)
{
    // A document without a title page writes no section.
    if (OBMultiPageText* titlePage = document.GetParts().titlePage)
        OBXMLTitlePageNode::WriteTitlePage(*titlePage, document.GetXML());
}

void OBSPXMLDocument::ReadTitlePage(OBSPXMLDocument& document, OBXMLText&)
{
    OBMultiPageText* titlePage = document.GetParts().titlePage;
    if (titlePage == nullptr)
        return;
    // The old text goes first, so that what the file holds does not mix with it.
    titlePage->DeleteRange(OBRangeSpec(0, titlePage->TextLength()));
    OBXMLTitlePageNode::ReadTitlePage(*titlePage, document.GetXML());
}

// Writing and reading both build their node here, so the two work on the same split view and
// index-card preferences.
OBXMLSplitStateNode OBSPXMLDocument::SplitStateNode() const
{
    return {GetXML(), OBNullSplitViewHost::Or(GetParts().splitView), GetSPText().Data().Data().mIndexCardPrefs};
}

void OBSPXMLDocument::WriteSplitState(OBSPXMLDocument& document, OBXMLText&)
{
    document.SplitStateNode().Write();
}

void OBSPXMLDocument::ReadSplitState(OBSPXMLDocument& document, OBXMLText&)
{
    document.SplitStateNode().Read();
}
