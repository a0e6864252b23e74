/*
 * Loads up to three alternative traits from the description and picks the one to draw with before
 * each new text is set.
 */
#include "Macintosh/controls/OBMultiStyleStaticText.h"

#include <algorithm>

OBMultiStyleStaticText::OBMultiStyleStaticText(LStream& stream) : LStaticText(stream), mTraitsInUse(GetTextTraitsID())
{
    const std::vector<SInt32> styles = stream.ReadCodes("styles");
    // Entries the description lacks stay 0, and those past the third are ignored.
    std::transform(styles.begin(), styles.begin() + std::min(styles.size(), mStyleTraits.size()), mStyleTraits.begin(),
                   [](SInt32 traitsID) { return static_cast<SInt16>(traitsID); });
}

void OBMultiStyleStaticText::SetTextWithStyle(const std::string& text, int style)
{
    // Style 2 is entry 0, style 4 entry 2.
    if (style >= 2 && style <= 4)
        mTraitsInUse = mStyleTraits[style - 2];
    else if (style == 1)
        mTraitsInUse = GetTextTraitsID();
    SetDescriptor(text);
}
