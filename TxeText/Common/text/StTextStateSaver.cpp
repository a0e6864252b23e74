/*
 * Saves the text's pane pointer before installing the new one, and reinstates exactly that pointer
 * on destruction.
 */
#include "TxeText/Common/text/StTextStateSaver.h"

#include "TxeText/Common/text/OBTxeText.h"

StTextStateSaver::StTextStateSaver(OBDrawPrepMgr& current, OBTxeText& text)
    : mText(text), mSaved(text.DrawPrepMgr())
{
    mText.SetDrawPrepMgr(&current);
}

StTextStateSaver::~StTextStateSaver()
{
    mText.SetDrawPrepMgr(mSaved);
}
