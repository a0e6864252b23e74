// Reads a Tabstops element: its tab stops replace, in file order, those of the paragraph being read.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"

#include <cstdint>

class OBTxeText;

class OBXMLTabStopsNodeReader : public OBXMLNodeReader {
public:
    // The text must outlive the reader.
    OBXMLTabStopsNodeReader(OBXMLText& owner, OBXML& xml, OBTxeText& text) : OBXMLNodeReader(owner, xml), mText(text)
    {
    }

    // A paragraph appended to a text takes the tab stops of the one before it, which a file does not mean.
    static void ClearTabStops(OBTxeText& text, std::int32_t offset);

protected:
    void Apply() override;

private:
    OBTxeText& mText;
};
