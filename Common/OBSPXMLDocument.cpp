/*
 * Saves and loads a script as XML by running the base document's content step together with tables
 * that pair a section name with a static function. Writing puts the sections after the paragraphs.
 * Reading splits the same names into those the paragraphs depend on, run before the body, and the
 * rest, run after it. The section functions reach the script, the title page and the XML cursor
 * through the document passed to them.
 */
#include "Common/OBSPXMLDocument.h"

#include "Common/OBSPText.h"
#include "Common/OBSPXMLText.h"
#include "Common/OBScript.h"
#include "Common/OBXMLElementSettings.h"
#include "Common/OBXMLPageLayoutNode.h"
#include "Common/OBXMLTitlePageNode.h"
#include "Core/Common/OBRangeSpec.h"
#include "TxeText/Common/OBMultiPageText.h"

// The order in which sections are written. The 13 names are shared out over the two read tables, 2
// before the body and 11 after, so a section added here needs an entry in one of them to be read
// back.
const std::array<OBSPXMLDocument::Section, 13> OBSPXMLDocument::kWriteSections{{
    {"ElementSettings", WriteElementSettings},
    {"TitlePage", WriteTitlePage},
    {"ScriptNoteDefinitions", nullptr},
    {"SmartType", nullptr},
    {"MoresAndContinueds", nullptr},
    {"LockedPages", nullptr},
    {"Revisions", nullptr},
    {"DeletedText", nullptr},
    {"SplitState", nullptr},
    {"Macros", nullptr},
    {"Actors", nullptr},
    {"Cast", nullptr},
    {"SceneNumberOptions", nullptr},
}};

// A ScriptNote in a paragraph names its definition, so the definitions come before the content too.
const std::array<OBSPXMLDocument::Section, 2> OBSPXMLDocument::kReadSectionsBeforeBody{{
    {"ElementSettings", ReadElementSettings},
    {"ScriptNoteDefinitions", nullptr},
}};

// Locked pages hold places in the text, so they follow it; actors come before the cast that names them.
const std::array<OBSPXMLDocument::Section, 11> OBSPXMLDocument::kReadSectionsAfterBody{{
    {"TitlePage", ReadTitlePage},
    {"SmartType", nullptr},
    {"MoresAndContinueds", nullptr},
    {"LockedPages", nullptr},
    {"Revisions", nullptr},
    {"DeletedText", nullptr},
    {"SplitState", nullptr},
    {"Macros", nullptr},
    {"Actors", nullptr},
    {"Cast", nullptr},
    {"SceneNumberOptions", nullptr},
}};

// The parts must hold a script that has a text, as neither pointer is tested.
OBSPText& OBSPXMLDocument::GetSPText() const
{
    return *GetParts().script->GetText();
}

std::unique_ptr<OBXMLText> OBSPXMLDocument::MakeXMLText()
{
    return std::make_unique<OBSPXMLText>(GetXML(), GetSPText());
}

void OBSPXMLDocument::WriteContent(OBXMLText& xmlText)
{
    OBTextXMLDocument::WriteContent(xmlText);
    OBRunXMLSections<OBSPXMLDocument>(kWriteSections, *this, xmlText);
}

void OBSPXMLDocument::ReadContent(OBXMLText& xmlText)
{
    // The element list has to be in place before the body, because a paragraph looks up its Type
    // in it and keeps a pointer to the element found. Replacing the list later would leave those
    // lookups made against the old definitions.
    OBRunXMLSections<OBSPXMLDocument>(kReadSectionsBeforeBody, *this, xmlText);
    OBTextXMLDocument::ReadContent(xmlText);
    OBRunXMLSections<OBSPXMLDocument>(kReadSectionsAfterBody, *this, xmlText);
}

std::unique_ptr<OBXMLPageLayoutNode> OBSPXMLDocument::CreatePageLayoutNode()
{
    return std::make_unique<OBXMLSPPageLayoutNode>(GetXML(), GetSPText());
}

void OBSPXMLDocument::WriteElementSettings(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteElementSettings(document.GetParts().script->GetElements(), document.GetXML());
}

void OBSPXMLDocument::ReadElementSettings(OBSPXMLDocument& document, OBXMLText&)
{
    OBScript& script = *document.GetParts().script;
    // A working copy, so the script keeps its present list until the settings have been read.
    OBElementList elements = script.GetElements();
    ::ReadElementSettings(document.GetXML(), elements);
    script.SetElements(std::move(elements.GetElements()));
    // Walks the script's own list, as the local one has just given its elements away. SetElements
    // only stores the definitions; PrepareElement is what gives them styles in the text.
    for (OBElement& element : script.GetElements().GetElements())
        script.PrepareElement(&element);
}

void OBSPXMLDocument::WriteTitlePage(OBSPXMLDocument& document, OBXMLText&)
{
    if (OBMultiPageText* titlePage = document.GetParts().titlePage)
        OBXMLTitlePageNode::WriteTitlePage(*titlePage, document.GetXML());
}

void OBSPXMLDocument::ReadTitlePage(OBSPXMLDocument& document, OBXMLText&)
{
    OBMultiPageText* titlePage = document.GetParts().titlePage;
    if (titlePage == nullptr)
        return;
    // The old title page goes first, so that what is read does not mix with it.
    titlePage->DeleteRange(OBRangeSpec(0, titlePage->TextLength()));
    OBXMLTitlePageNode::ReadTitlePage(*titlePage, document.GetXML());
}
