/*
 * Scrolls its pane vertically by the stored scroll code and reports success.
 */
#include "Common/OMDocScroller.h"

#include "Common/OBTextPane.h"

bool OMDocScroller::Navigate()
{
    mPane.ScrollBy(0, mScrollCode);
    return true;
}
