/*
 * Detaches the text's undo manager and suppresses drawing, then reverses the two steps in opposite
 * order.
 */
#include "Common/script-text/StUnrecordedEdits.h"

#include "TxeText/Common/text/OBTxeText.h"

StUnrecordedEdits::StUnrecordedEdits(OBTxeText& text) : mText(text), mUndoMgr(text.GetUndoMgr())
{
    mText.SetUndoMgr(nullptr);
    mText.SuppressDrawing();
}

StUnrecordedEdits::~StUnrecordedEdits()
{
    mText.ResumeDrawing(false);
    mText.SetUndoMgr(mUndoMgr);
}
