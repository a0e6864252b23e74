/*
 * Connects the script's settings sections to the functions and node classes that do the XML work.
 * Each handler fetches the script text from the document, picks out the manager or data its
 * section concerns and passes it on with the XML. Nothing is kept between calls, so what one
 * section leaves for another lives in the script's data. The order of the calls comes from the
 * section table, and several readers here depend on it.
 */
#include "Common/file-formats/xml-script/OBSPXMLDocument.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBScript.h"
#include "Common/file-formats/xml-script/OBXMLDeletedTextNode.h"
#include "Common/file-formats/xml-script/OBXMLLockedPagesNode.h"
#include "Common/file-formats/xml-script/OBXMLCastNode.h"
#include "Common/file-formats/xml-script/OBXMLMacrosNode.h"
#include "Common/file-formats/xml-script/OBXMLMoresAndContinueds.h"
#include "Common/file-formats/xml-script/OBXMLRevisionsNode.h"
#include "Common/file-formats/xml-script/OBXMLScriptNoteDefinitionsNode.h"
#include "Common/file-formats/xml-script/OBXMLSceneNumberOptions.h"
#include "Common/file-formats/xml-script/OBXMLSmartTypeNode.h"
#include "Core/Common/text-services/OBRangeSpec.h"

// The leading colons on the inner call are needed: inside the class the plain name would find this
// member and hide the free function, whose arguments differ.
void OBSPXMLDocument::WriteSmartType(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteSmartType(document.GetSPText(), document.GetXML());
}

void OBSPXMLDocument::ReadSmartType(OBSPXMLDocument& document, OBXMLText&)
{
    ::ReadSmartType(document.GetSPText(), document.GetXML());
}

void OBSPXMLDocument::WriteMoresAndContinueds(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteMoresAndContinueds(document.GetXML(), document.GetSPText());
}

void OBSPXMLDocument::ReadMoresAndContinueds(OBSPXMLDocument& document, OBXMLText&)
{
    ::ReadMoresAndContinueds(document.GetXML(), document.GetSPText());
}

void OBSPXMLDocument::WriteLockedPages(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteLockedPages(document.GetXML(), document.GetSPText());
}

// Runs after the body has been read, since the text length passed on is the limit for the page
// positions.
void OBSPXMLDocument::ReadLockedPages(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    ::ReadLockedPages(document.GetXML(), text, text.TextLength());
    // The range starts at 0 and covers the full length, because a page lock can affect the layout
    // beyond its own place.
    text.InvalidateRange(OBRangeSpec(0, text.TextLength()));
}

void OBSPXMLDocument::WriteRevisions(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteRevisions(document.GetXML(), document.GetSPText().Data().Data().mRevisionMgr);
}

// Reads into the manager held in the text's data, so the revisions belong to the script without a
// further step.
void OBSPXMLDocument::ReadRevisions(OBSPXMLDocument& document, OBXMLText&)
{
    ::ReadRevisions(document.GetXML(), document.GetSPText().Data().Data().mRevisionMgr);
}

void OBSPXMLDocument::WriteDeletedText(OBSPXMLDocument& document, OBXMLText&)
{
    ::WriteDeletedText(document.GetXML(), document.GetSPText().DeletionMgr());
}

void OBSPXMLDocument::ReadDeletedText(OBSPXMLDocument& document, OBXMLText&)
{
    // The length is taken here, after the body, so that deletions are measured against the text
    // just read.
    OBSPText& text = document.GetSPText();
    ::ReadDeletedText(document.GetXML(), text.DeletionMgr(), text.TextLength());
}

void OBSPXMLDocument::WriteMacros(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLMacrosNode(document.GetXML(), text.Data().Data().mMacros, text.Elements()).WriteMacros();
}

// The node is given the script's elements, which the first pass has already replaced with those of
// the file, if it names any.
void OBSPXMLDocument::ReadMacros(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLMacrosNode(document.GetXML(), text.Data().Data().mMacros, text.Elements()).ReadMacros();
}

void OBSPXMLDocument::WriteActors(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLCastNode(document.GetXML(), text.Data().Data(), text.Elements()).WriteActors();
}

// Must run before ReadCast. Both build a new node over the same text data, so the actors read here
// reach the cast through that data and not through the node.
void OBSPXMLDocument::ReadActors(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLCastNode(document.GetXML(), text.Data().Data(), text.Elements()).ReadActors();
}

void OBSPXMLDocument::WriteCast(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLCastNode(document.GetXML(), text.Data().Data(), text.Elements()).WriteCast();
}

// Finds the actors already in the text's data, as their section stands earlier in the table.
void OBSPXMLDocument::ReadCast(OBSPXMLDocument& document, OBXMLText&)
{
    OBSPText& text = document.GetSPText();
    OBXMLCastNode(document.GetXML(), text.Data().Data(), text.Elements()).ReadCast();
}

void OBSPXMLDocument::WriteSceneNumberOptions(OBSPXMLDocument& document, OBXMLText&)
{
    OBWriteSceneNumberOptions(document.GetXML(), document.GetSPText().Data().Data().mSceneNumberMgr);
}

// Works on the same scene-number manager that the writer takes its options from.
void OBSPXMLDocument::ReadSceneNumberOptions(OBSPXMLDocument& document, OBXMLText&)
{
    OBReadSceneNumberOptions(document.GetXML(), document.GetSPText().Data().Data().mSceneNumberMgr);
}

void OBSPXMLDocument::WriteScriptNoteDefinitions(OBSPXMLDocument& document, OBXMLText&)
{
    OBXMLScriptNoteDefinitionsNode(document.GetXML(), document.GetSPText().Data().Data().mScriptNoteMgr).Write();
}

// Belongs to the first pass: the definitions must be in the manager before the body brings in
// script notes that name them.
void OBSPXMLDocument::ReadScriptNoteDefinitions(OBSPXMLDocument& document, OBXMLText&)
{
    OBXMLScriptNoteDefinitionsNode(document.GetXML(), document.GetSPText().Data().Data().mScriptNoteMgr).Read();
}
