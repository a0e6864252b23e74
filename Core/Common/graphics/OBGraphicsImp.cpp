/*
 * Measures text as its case style will show it: both extent calls pass the text through
 * CaseAdjusted before the platform's measuring, since capitals and small letters differ in width.
 */
#include "Core/Common/graphics/OBGraphicsImp.h"

#include "Core/Common/strings/OBStringUtil.h"

OBGenericDimension<int> OBGraphicsImp::GetTextDimension(const std::string& text, const OBFontSpec& font)
{
    // Empty text never reaches the platform's measuring, so its height is 0 too, not a line's
    // height.
    if (text.empty())
        return {};
    return MeasureText(CaseAdjusted(text, font), font);
}

OBGenericDimension<int> OBGraphicsImp::GetTextBoxDimension(const std::string& text, const OBFontSpec& font,
                                                           const OBGenericRect<int>& rect)
{
    if (text.empty())
        return {};
    return MeasureTextBox(CaseAdjusted(text, font), font, rect);
}

std::string OBGraphicsImp::CaseAdjusted(const std::string& text, const OBFontSpec& font)
{
    std::string adjusted = text;
    if (font.HasStyles(OBFontStyle::AllCaps))
        OBStringUtil::MakeUpper(adjusted.begin(), adjusted.end());
    else if (font.HasStyles(OBFontStyle::AllLower))
        OBStringUtil::MakeLowerRange(adjusted.begin(), adjusted.end());
    return adjusted;
}
