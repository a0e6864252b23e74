/*
 * Builds one fixed font and applies it to whatever the text has selected at the call, so the
 * selection must be set first.
 */
#include "Common/script-text/OBEmbeddedTextStyle.h"

#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"

void OBGiveEmbeddedTextStyle(OBTxeText& text)
{
    const OBFontSpec font("Times", 12, 0, OBColor::Black(), OBColor::White(), 0, 0);
    text.ApplyFontDesc(OBFontDescFromSpec(font), gSelectionRangeSpec);
}
