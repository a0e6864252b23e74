#include "Common/OBXMLTextNodeReader.h"

#include "Common/OBXMLText.h"
#include "Common/OBXMLTextAttributes.h"
#include "Core/Common/OBRangeSpec.h"
#include "TxeText/Common/OBTxeText.h"

void OBXMLTextNodeReader::ReadAttributes()
{
    OBXMLTextAttributes(GetXML()).Read(mFontDesc);
}

void OBXMLTextNodeReader::ReadText()
{
    mCharacters = GetXML().GetText();
}

void OBXMLTextNodeReader::Apply()
{
    if (mCharacters.empty())
        return;
    // The engine types in the font it last typed in, not necessarily the one at the end.
    const OBFontDesc atEnd = GetOwner().FontAtTextEnd();
    const std::int32_t start = mText.TextLength();
    mText.InsertString(mCharacters, OBRangeSpec(start));
    const OBRangeSpec inserted(start, mText.TextLength());
    mText.SetFontDesc(atEnd, inserted, false);
    mText.SetFontDesc(mFontDesc, inserted, false);
}
