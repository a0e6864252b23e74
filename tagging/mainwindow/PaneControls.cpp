/*
 * Applies one common set of geometry, anchor and list settings to controls that a pane has already
 * created.
 */
#include "tagging/mainwindow/PaneControls.h"

#include "platform/rbframework/Listbox.h"

namespace {
constexpr int kPaneListTextSize = 12;
} // namespace

// AddPaneControl runs this on each control it adds, so whoever owns the pane must enable the
// control later.
void SetUpPaneControl(Control& control, int left, int top, int width, int height, PaneAnchors anchors)
{
    control.SetBounds(left, top, width, height);
    control.SetLockLeft(anchors.left);
    control.SetLockTop(anchors.top);
    control.SetLockRight(anchors.right);
    control.SetLockBottom(anchors.bottom);
    control.SetEnabled(false);
}

// Sets no bounds, anchors or enabled state; those come from SetUpPaneControl.
void SetUpPaneList(Listbox& list)
{
    list.SetTextFont("Courier Ombrel");
    list.SetTextSize(kPaneListTextSize);
    list.SetColumnCount(1);
    list.SetHasHeading(true);
    list.SetHeading(-1, "");
    list.SetSortedColumn(-1);
    list.SetSelectionType(Listbox::SelectionType::Single);
    list.SetScrollBarVertical(true);
    list.SetScrollBarHorizontal(false);
    list.SetColumnsResizable(false);
    list.SetEnableDragReorder(false);
}
