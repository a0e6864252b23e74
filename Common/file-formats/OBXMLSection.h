// One section of an XML document's root, in a document kind's table of sections: its element's name and what
// writes and reads it. An entry without functions stands for a section whose node is still to come.
#pragma once

#include <span>
#include <string_view>

class OBXMLText;

// Sections are written in table order; those another section's reading depends on are read first.
enum class OBXMLSectionPass { kFirst, kInOrder };

template <class Document> struct OBXMLSection {
    using Run = void (*)(Document& document, OBXMLText& xmlText);

    std::string_view name;
    Run write;
    Run read;
    OBXMLSectionPass readPass = OBXMLSectionPass::kInOrder;
};

// Each with the cursor on the root.
template <class Document>
void OBWriteXMLSections(std::span<const OBXMLSection<Document>> sections, Document& document, OBXMLText& xmlText)
{
    for (const OBXMLSection<Document>& section : sections)
        if (section.write != nullptr)
            section.write(document, xmlText);
}

template <class Document>
void OBReadXMLSections(std::span<const OBXMLSection<Document>> sections, OBXMLSectionPass pass, Document& document,
                       OBXMLText& xmlText)
{
    for (const OBXMLSection<Document>& section : sections)
        if (section.read != nullptr && section.readPass == pass)
            section.read(document, xmlText);
}
