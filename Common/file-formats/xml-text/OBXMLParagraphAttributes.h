// The eight attributes that carry a paragraph format in the XML document format.
#pragma once

#include "Core/Common/values/OBParagraphDesc.h"
#include "Core/Common/xml/OBXML.h"

// Works on the element under the cursor, in the order Alignment, Spacing, SpaceBefore, Leading,
// LeftIndent, RightIndent, FirstIndent, StartsNewPage.
class OBXMLParagraphAttributes {
public:
    // The cursor must outlive this object.
    explicit OBXMLParagraphAttributes(OBXML& xml) : mXML(xml) {}

    // Sets (and so marks valid) each field whose attribute is present and accepted.
    void Read(OBParagraphDesc& desc) const;
    // Writes each valid field that has a text; an alignment, spacing or leading outside the
    // format's words is left out.
    void Write(const OBParagraphDesc& desc) const;

private:
    OBXML& mXML;
};
