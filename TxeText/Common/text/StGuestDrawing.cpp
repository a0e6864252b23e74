#include "TxeText/Common/text/StGuestDrawing.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "TxeText/Common/text/OBDrawPrepMgr.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "text-engine/txeModes.h"
#include "text-engine/txeSelection.h"

StGuestDrawing::StGuestDrawing(OBTxeText& text, OBDrawPrepMgr& guest, const OBGenericRange<int>& guestSelection)
    : mText(text), mHost(text.DrawPrepMgr())
{
    if (mHost == &guest)
        mHost = nullptr;
    if (!mHost)
        return;
    {
        // The caret is inverted into the port: it is taken away in the host's pane, where it shows, so that the
        // guest's drawing cannot leave it half drawn there.
        const StDrawPreparation host(mHost);
        mCaretShown = mText.IsCaretVisible();
        if (mCaretShown)
            txeDrawCaretMode(mText.EngineDocument(), kTxeCaretHide);
    }
    mSurface = mText.PaintSurface();
    mSelection = txeGetSelectionState(mText.EngineDocument());
    mActive = mText.IsActive();
    mText.SetDrawPrepMgr(&guest);
    // Set quietly: the host pane must not take the guest's selection for a choice of the user's.
    if (guestSelection.mStart <= guestSelection.mEnd)
        mText.SetSelectionRange(OBRangeSpec(guestSelection), 0);
}

StGuestDrawing::~StGuestDrawing()
{
    if (!mHost)
        return;
    mText.SetDrawPrepMgr(mHost);
    // The surface first: moving the pages to it sets the selection again by its offsets alone.
    mText.SetPaintSurface(mSurface);
    txeSetSelectionState(mText.EngineDocument(), mSelection);
    mText.Activate(mActive);
    if (mCaretShown) {
        const StDrawPreparation host(mHost);
        mText.ShowCaret();
    }
}
