// The seven attributes that carry a run's font in the XML document format.
#pragma once

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/xml/OBXML.h"

// Works on the element under the cursor, in the order Font, Size, Style, Color, Background,
// RevisionID, AdornmentStyle.
class OBXMLTextAttributes {
public:
    // The cursor must outlive this object.
    explicit OBXMLTextAttributes(OBXML& xml) : mXML(xml) {}

    // Sets (and so marks valid) each field whose attribute is present and accepted. A Style read
    // replaces every style bit: an empty one clears them all.
    void Read(OBFontDesc& desc) const;
    // Writes each valid field; the style when any style bit is valid.
    void Write(const OBFontDesc& desc) const;

private:
    OBXML& mXML;
};
