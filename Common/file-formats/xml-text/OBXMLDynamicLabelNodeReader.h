// Reads a DynamicLabel: a header field of a known kind is appended to the text, any other is dropped.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"

#include <string>

class OBTxeText;

class OBXMLDynamicLabelNodeReader : public OBNullXMLNodeReader {
public:
    // The text must outlive the reader.
    OBXMLDynamicLabelNodeReader(OBXMLText& owner, OBXML& xml, OBTxeText& text)
        : OBNullXMLNodeReader(owner, xml), mText(text)
    {
    }

protected:
    void ReadAttributes() override;
    void Apply() override;

private:
    OBTxeText& mText;
    std::string mType;
};
