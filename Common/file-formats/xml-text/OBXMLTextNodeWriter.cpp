/*
 * Fills a Text element in a fixed order, font attributes and then characters, with derived writers
 * supplying both steps: one reads a live text's range at the moment of writing, the other uses
 * characters and an optional font kept since construction.
 */
#include "Common/file-formats/xml-text/OBXMLTextNodeWriter.h"

#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBXMLTextNodeWriter::Write()
{
    WriteAttributes();
    WriteCharacters();
}

void OBXMLTextNodeWriter::WriteFontAttributes(const OBFontDesc& desc) const
{
    OBXMLTextAttributes(GetXML()).Write(desc);
}

void OBXMLTxeTextNodeWriter::WriteAttributes()
{
    WriteFontAttributes(mText.GetFontDesc(OBRangeSpec(mRange)));
}

void OBXMLTxeTextNodeWriter::WriteCharacters()
{
    GetXML().AppendText(mText.GetText(OBRangeSpec(mRange), false, false));
}

void OBXMLSPTextNodeWriter::WriteAttributes()
{
    if (mFont)
        WriteFontAttributes(*mFont);
}

void OBXMLSPTextNodeWriter::WriteCharacters()
{
    GetXML().AppendText(mCharacters);
}
