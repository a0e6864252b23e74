/*
 * Forwards each display setting straight to the referenced text and keeps no copy, so the text
 * holds the state.
 */
#include "TxeText/Common/text/OBTxeTextAppearance.h"

#include "TxeText/Common/text/OBTxeText.h"

void OBTxeTextAppearance::SetSmartQuotes(bool smart)
{
    mText.SetSmartQuotes(smart);
}

void OBTxeTextAppearance::SetTextColor(const OBColor& color)
{
    mText.SetForegroundColor(color);
}

void OBTxeTextAppearance::SetBackgroundColor(const OBColor& color)
{
    mText.SetBackgroundColor(color);
}
