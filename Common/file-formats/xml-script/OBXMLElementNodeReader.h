// Reads ElementSettings elements into an element list: each replaces the definition of the same
// element, or is added built on the list's Action element.
#pragma once

#include "Common/elements/OBElementList.h"
#include "Common/file-formats/OBXMLCollectionReader.h"

class OBXMLElementNodeReader : public OBXMLCollectionReader {
public:
    // The cursor and the list must outlive the reader.
    OBXMLElementNodeReader(OBXML& xml, OBElementList& elements) : OBXMLCollectionReader(xml), mElements(elements) {}

    // An element without a Type is skipped; missing children and attributes keep the base's values.
    void ReadOne() override;

private:
    // The list's element of the same type and display name; null when there is none.
    OBElement* FindSame(const OBElement& element);
    // A copy of the Action element for a name the list does not know yet.
    OBElement NewElement(const std::string& name);
    void ReadParagraphSpec(OBElement& element);
    void ReadBehavior(OBElement& element);

    OBElementList& mElements;
};
