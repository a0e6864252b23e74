/*
 * Switches the page layout on for a scope; the destructor undoes and redraws only what the
 * constructor switched on.
 */
#include "TxeText/Common/pages/StPageLayout.h"

#include "TxeText/Common/pages/OBMultiPageText.h"

StPageLayout::StPageLayout(OBMultiPageText& text) : mText(text)
{
    if (mText.IsPageLayoutOn())
        return;
    mText.ShowPageView();
    mTurnedOn = true;
}

StPageLayout::~StPageLayout()
{
    if (!mTurnedOn)
        return;
    mText.TurnPageLayoutOff();
    mText.Draw();
}
