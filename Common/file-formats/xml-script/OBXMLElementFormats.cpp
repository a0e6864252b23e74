/*
 * Keeps formats by element address: the first request works them out, later ones return the stored
 * entry.
 */
#include "Common/file-formats/xml-script/OBXMLElementFormats.h"

#include "Common/elements/OBElement.h"
#include "TxeText/Common/OBTxeText.h"

const OBXMLElementFormats::Formats& OBXMLElementFormats::Of(const OBElement& element)
{
    const auto found = mFormats.find(&element);
    if (found != mFormats.end())
        return found->second;
    Formats formats{OBParagraphDescFromSpec(element.GetParagraphSpec()), OBFontDescFromSpec(element.GetFontSpec()),
                    mText.BlankLineHeight(element.GetFontSpec())};
    // References into an unordered_map survive later insertions, so a returned one stays good
    // while other elements are added.
    return mFormats.emplace(&element, std::move(formats)).first->second;
}
