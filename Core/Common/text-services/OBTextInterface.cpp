/*
 * Supplies fallbacks for the optional members of the text interface: queries answer with
 * default-constructed values and most commands do nothing, so a text overrides just what it
 * supports. The spelling mark instead goes through SetFontDesc, which each text must implement.
 */
#include "Core/Common/text-services/OBTextInterface.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"

OBParagraphDesc OBTextInterface::GetParagraphDesc(const OBRangeSpec&)
{
    return {};
}

void OBTextInterface::SetSpellingMark(const OBRangeSpec& spec, bool misspelt)
{
    // Clearing is a write too: it applies adornment 0.
    SetFontDesc(OBFontDescAdornmentStyle(misspelt ? OBFontSpec::kMisspeltAdornment : 0), spec, false);
}

OBGenericRect<int> OBTextInterface::GetViewRect()
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetPositionRect(const OBTextPosition&, bool, bool)
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetSelectionRect()
{
    return {};
}

OBGenericRect<int> OBTextInterface::GetOffsetRect(short, int)
{
    return {};
}

void OBTextInterface::SetHostValue(int) {}

void OBTextInterface::SelectionOperation(int) {}

void OBTextInterface::HandleKey(OBKeyEvent&) {}
