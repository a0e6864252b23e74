/*
 * Reads the type from the layout stream after the base view's own data; the cursor stays an arrow.
 */
#include "Macintosh/script-window/OMPanelPlaceholderView.h"

#include "platform/toolbox/Cursors.h"

OMPanelPlaceholderView::OMPanelPlaceholderView(LStream& stream)
    : OMView(stream), mPanelType(stream.ReadCode("panelType"))
{
}

void OMPanelPlaceholderView::AdjustMouseSelf(Drawing::Point /*localPoint*/)
{
    SetArrowCursor();
}
