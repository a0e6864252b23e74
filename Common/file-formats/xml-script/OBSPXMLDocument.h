// The reader and writer of a script in the XML document format: the text document's body, then the script's own
// sections. Elements are read before the content, whose paragraphs name them.
#pragma once

#include "Common/file-formats/xml-text/OBTextXMLDocument.h"

class OBSPText;
class OBXMLSplitStateNode;

class OBSPXMLDocument : public OBTextXMLDocument {
public:
    using Section = OBXMLSection<OBSPXMLDocument>;

    std::string GetDocumentType() const override { return "Script"; }

    // The script's own sections in write order, after the body; those of the first pass are read before the body.
    static const std::array<Section, 13> kSections;

protected:
    friend class OBXMLDocumentFactory;
    using OBTextXMLDocument::OBTextXMLDocument;

    std::unique_ptr<OBXMLText> MakeXMLText() override;
    void WriteContent(OBXMLText& xmlText) override;
    void ReadContent(OBXMLText& xmlText) override;
    std::unique_ptr<OBXMLPageLayoutNode> CreatePageLayoutNode() override;

private:
    OBSPText& GetSPText() const;
    OBXMLSplitStateNode SplitStateNode() const;

    static void WriteElementSettings(OBSPXMLDocument& document, OBXMLText& xmlText);
    // Read into a copy of the script's elements, which then replace them.
    static void ReadElementSettings(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteTitlePage(OBSPXMLDocument& document, OBXMLText& xmlText);
    // The title page is emptied also when the file has none.
    static void ReadTitlePage(OBSPXMLDocument& document, OBXMLText& xmlText);

    static void WriteScriptNoteDefinitions(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadScriptNoteDefinitions(OBSPXMLDocument& document, OBXMLText& xmlText);

    // The script's settings sections.
    static void WriteSmartType(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadSmartType(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteMoresAndContinueds(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadMoresAndContinueds(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteLockedPages(OBSPXMLDocument& document, OBXMLText& xmlText);
    // Pages must lie within the text; the whole text is laid out again afterwards.
    static void ReadLockedPages(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteRevisions(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadRevisions(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteDeletedText(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadDeletedText(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteSplitState(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadSplitState(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteMacros(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadMacros(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteActors(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadActors(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteCast(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadCast(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void WriteSceneNumberOptions(OBSPXMLDocument& document, OBXMLText& xmlText);
    static void ReadSceneNumberOptions(OBSPXMLDocument& document, OBXMLText& xmlText);
};
