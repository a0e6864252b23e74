/*
 * Gives a text another draw preparation manager for a scope, then puts back the one it had.
 */
#include "TxeText/Common/StTextStateSaver.h"

#include "TxeText/Common/OBTxeText.h"

StTextStateSaver::StTextStateSaver(OBDrawPrepMgr& current, OBTxeText& text)
    : mText(text), mSaved(text.DrawPrepMgr())
{
    mText.SetDrawPrepMgr(&current);
}

StTextStateSaver::~StTextStateSaver()
{
    mText.SetDrawPrepMgr(mSaved);
}
