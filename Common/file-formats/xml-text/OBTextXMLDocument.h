// The reader and writer of a text document in the XML document format; its sections are also the body of every
// script file.
#pragma once

#include "Common/file-formats/OBXMLDocument.h"
#include "Common/file-formats/OBXMLSection.h"

#include <array>

class OBTextXMLDocument : public OBXMLDocument {
public:
    using Section = OBXMLSection<OBTextXMLDocument>;

    std::string GetDocumentType() const override { return "Text"; }

    // The sections of every text document, in the order they are written.
    static const std::array<Section, 7> kSections;

protected:
    friend class OBXMLDocumentFactory;
    using OBXMLDocument::OBXMLDocument;

    std::unique_ptr<OBXMLText> MakeXMLText() override;
    void WriteContent(OBXMLText& xmlText) override;
    void ReadContent(OBXMLText& xmlText) override;
    std::unique_ptr<OBXMLPageLayoutNode> CreatePageLayoutNode() override;

private:
    static void WriteContentSection(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadContentSection(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WriteHeaderAndFooter(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadHeaderAndFooter(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WriteSpellCheckIgnoreLists(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadSpellCheckIgnoreLists(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WritePageLayout(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadPageLayout(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WriteWindowState(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadWindowState(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WriteTextState(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void ReadTextState(OBTextXMLDocument& document, OBXMLText& xmlText);
    static void WriteUserDocumentData(OBTextXMLDocument& document, OBXMLText& xmlText);
    // Every UserDocumentData of the root, in file order.
    static void ReadUserDocumentData(OBTextXMLDocument& document, OBXMLText& xmlText);
};
