// Lets a pane draw a text that another pane shows and edits: while the guard lives the drawing pane is the text's
// current one, with its own selection; after it the other pane has back its surface, scroll position, selection,
// active state and caret, as if nothing had been drawn elsewhere.
#pragma once

#include "Core/Common/values/OBGenericRange.h"
#include "Core/Common/graphics/OBPaintSurface.h"
#include "text-engine/txeSelectionState.h"

class OBDrawPrepMgr;
class OBTxeText;

class StGuestDrawing {
public:
    // Does nothing when the guest is the text's current pane already, or when the text has none. An unset
    // selection (start above end) leaves the text's own.
    StGuestDrawing(OBTxeText& text, OBDrawPrepMgr& guest, const OBGenericRange<int>& guestSelection);
    ~StGuestDrawing();
    StGuestDrawing(const StGuestDrawing&) = delete;
    StGuestDrawing& operator=(const StGuestDrawing&) = delete;

private:
    OBTxeText& mText;
    // Null when there is nothing to give back.
    OBDrawPrepMgr* mHost;
    OBPaintSurface mSurface;
    txeSelectionState mSelection;
    bool mActive = false;
    bool mCaretShown = false;
};
