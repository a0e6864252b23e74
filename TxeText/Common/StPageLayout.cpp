/*
 * Turns page layout on for a scope; the destructor turns it off and redraws only if the
 * constructor had turned it on.
 */
#include "TxeText/Common/StPageLayout.h"

#include "TxeText/Common/OBMultiPageText.h"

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
