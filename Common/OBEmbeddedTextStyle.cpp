/*
 * Applies one fixed Times font, black and white, to the text's current selection, so callers must
 * select what is to be styled first.
 */
#include "Common/OBEmbeddedTextStyle.h"

#include "Core/Common/OBFontDesc.h"
#include "Core/Common/OBFontSpec.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "TxeText/Common/OBTxeText.h"

void OBGiveEmbeddedTextStyle(OBTxeText& text)
{
    const OBFontSpec font("Times", 12, 0, OBColor::Black(), OBColor::White(), 0, 0);
    text.ApplyFontDesc(OBFontDescFromSpec(font), gSelectionRangeSpec);
}
