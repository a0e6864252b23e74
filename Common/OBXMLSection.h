// One section of an XML document's root, in a document kind's table of sections: its element's name and what
// writes or reads it. An entry without a function stands for a section whose node is still to come.
#pragma once

#include <span>
#include <string_view>

class OBXMLText;

template <class Document> struct OBXMLSection {
    std::string_view name;
    void (*run)(Document& document, OBXMLText& xmlText);
};

// Runs the sections in the table's order, each with the cursor on the root.
template <class Document>
void OBRunXMLSections(std::span<const OBXMLSection<Document>> sections, Document& document, OBXMLText& xmlText)
{
    for (const OBXMLSection<Document>& section : sections)
        if (section.run != nullptr)
            section.run(document, xmlText);
}
