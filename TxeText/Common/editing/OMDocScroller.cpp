/*
 * Scrolls the pane vertically by the stored code, with no horizontal part.
 */
#include "TxeText/Common/editing/OMDocScroller.h"

#include "TxeText/Common/editing/OBTextPane.h"

bool OMDocScroller::Navigate()
{
    mPane.ScrollBy(0, mScrollCode);
    return true;
}
