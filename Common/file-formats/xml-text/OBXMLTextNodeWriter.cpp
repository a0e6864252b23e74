#include "Common/file-formats/xml-text/OBXMLTextNodeWriter.h"

#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/OBTxeText.h"

OBXMLTextNodeWriter::OBXMLTextNodeWriter(OBXML& xml, OBTxeText& text, const OBGenericRange<int>& range)
    : OBXMLNodeWriter(xml, "Text"), mText(text), mRange(range)
{
}

void OBXMLTextNodeWriter::Write()
{
    WriteAttributes();
    WriteCharacters();
}

void OBXMLTextNodeWriter::WriteFontAttributes(const OBFontDesc& desc) const
{
    OBXMLTextAttributes(GetXML()).Write(desc);
}

OBFontDesc OBXMLTextNodeWriter::GetFontDesc() const
{
    return mText.GetFontDesc(OBRangeSpec(mRange));
}

void OBXMLTextNodeWriter::WriteCharacters()
{
    GetXML().AppendText(mText.GetText(OBRangeSpec(mRange), false, false));
}

void OBXMLTxeTextNodeWriter::WriteAttributes()
{
    WriteFontAttributes(GetFontDesc());
}

void OBXMLSPTextNodeWriter::WriteAttributes()
{
    if (!(mFont == mElementFont))
        WriteFontAttributes(mFont);
}
