#include "Common/file-formats/xml-text/OBXMLTextNodeReader.h"

#include "Common/file-formats/xml-text/OBXMLText.h"
#include "Common/file-formats/xml-text/OBXMLTextAttributes.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

OBFontDesc ChangedFields(const OBFontDesc& wanted, const OBFontDesc& current)
{
    OBFontDesc changed = wanted;
    changed.SetFontValid(wanted.IsFontValid() && !(current.IsFontValid() && current.GetName() == wanted.GetName()));
    changed.SetSizeValid(wanted.IsSizeValid() && !(current.IsSizeValid() && current.GetSize() == wanted.GetSize()));
    const std::uint32_t sameStyles = current.GetValidStyles() & ~(current.GetStyle() ^ wanted.GetStyle());
    changed.SetValidStyles(wanted.GetValidStyles() & ~sameStyles);
    changed.SetTextColorValid(wanted.IsTextColorValid() &&
                              !(current.IsTextColorValid() && current.GetTextColor() == wanted.GetTextColor()));
    changed.SetBackgroundColorValid(
        wanted.IsBackgroundColorValid() &&
        !(current.IsBackgroundColorValid() && current.GetBackgroundColor() == wanted.GetBackgroundColor()));
    return changed;
}

} // namespace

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
    // Each field set costs the engine a pass over the text's runs, so fields the characters already have are left.
    mText.SetFontDesc(ChangedFields(atEnd, mText.GetFontDesc(inserted)), inserted, false);
    mText.SetFontDesc(mFontDesc, inserted, false);
}
