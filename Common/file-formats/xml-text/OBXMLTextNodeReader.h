// Reads a Text element: appends its characters at the end of the text in the font it names.
#pragma once

#include "Common/file-formats/OBXMLNodeReader.h"
#include "Core/Common/values/OBFontDesc.h"

#include <string>

class OBTxeText;

class OBXMLTextNodeReader : public OBXMLNodeReader {
public:
    // The text must outlive the reader.
    OBXMLTextNodeReader(OBXMLText& owner, OBXML& xml, OBTxeText& text) : OBXMLNodeReader(owner, xml), mText(text) {}

protected:
    void ReadAttributes() override;
    void ReadText() override;
    // Font fields the element leaves out take the font at the end of the text.
    void Apply() override;

private:
    OBTxeText& mText;
    OBFontDesc mFontDesc;
    std::string mCharacters;
};
