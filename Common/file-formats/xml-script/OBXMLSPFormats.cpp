/*
 * Both lookups are caches filled on demand: a miss works the value out from the element's specs or
 * from the text, stores it and returns a reference into the map, which stays valid as further
 * entries are added.
 */
#include "Common/file-formats/xml-script/OBXMLSPFormats.h"

#include "Common/elements/OBElement.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBTxeText.h"

const OBXMLSPFormats::ElementFormats& OBXMLSPFormats::Of(const OBElement& element)
{
    const auto found = mElements.find(&element);
    if (found != mElements.end())
        return found->second;
    ElementFormats formats{OBParagraphDescFromSpec(element.GetParagraphSpec()),
                           OBFontDescFromSpec(element.GetFontSpec()), mText.BlankLineHeight(element.GetFontSpec())};
    return mElements.emplace(&element, std::move(formats)).first->second;
}

const OBFontDesc& OBXMLSPFormats::FontOfStyleRun(std::uint16_t styleIndex, const OBGenericRange<int>& run)
{
    const auto found = mStyleFonts.find(styleIndex);
    if (found != mStyleFonts.end())
        return found->second;
    // Only the first run met for a style index is asked of the text; later runs with that index
    // get the stored font.
    return mStyleFonts.emplace(styleIndex, mText.GetFontDesc(OBRangeSpec(run))).first->second;
}
