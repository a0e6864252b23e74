/*
 * Carries command states into a segmented view in a toolbar. UpdateStatus asks the updater about
 * one segment's command at a time and passes the answer to UpdateSegments, which goes on to
 * UpdateSegmentImage for radio segments, and to UpdateMenu. The view comes from the item's
 * controller at construction; without one, the item handles no command and updates do nothing.
 */
#include "carbon-wrappers/OMCSegmentedToolbarItem.h"

#include "carbon-wrappers/OMCToolbarItemControlController.h"
#include "platform/toolbox/SegmentedViews.h"

OMCSegmentedToolbarItem::OMCSegmentedToolbarItem(HIToolbarItemRef item) : OMCToolbarItemImp(item)
{
    if (OMCToolbarItemControlController* controller = OMCToolbarItemControlController::Find(item))
        mView = controller->GetControl();
}

bool OMCSegmentedToolbarItem::HandlesCommand(UInt32 command) const
{
    if (!mView)
        return false;
    const ControlRef view = mView->GetControlRef();
    // Segments are numbered from 1, so the count itself is a valid index: three segments are 1, 2
    // and 3.
    for (UInt32 segment = 1; segment <= HISegmentedViewGetSegmentCount(view); ++segment)
        if (HISegmentedViewGetSegmentCommand(view, segment) == command)
            return true;
    return false;
}

void OMCSegmentedToolbarItem::UpdateStatus(OMCCommandStateUpdater& source, WindowRef window)
{
    if (!mView)
        return;
    const ControlRef view = mView->GetControlRef();
    for (UInt32 segment = 1; segment <= HISegmentedViewGetSegmentCount(view); ++segment) {
        const OMCCommandStatus status = source.GetCommandStatus(HISegmentedViewGetSegmentCommand(view, segment));
        if (status.enabled)
            mView->Enable();
        else
            mView->Disable();
        UpdateSegments(status);
        UpdateMenu(status);
        SetEnabled(status.enabled, window);
    }
}

void OMCSegmentedToolbarItem::UpdateSegments(const OMCCommandStatus& status)
{
    const ControlRef view = mView->GetControlRef();
    for (UInt32 segment = 1; segment <= HISegmentedViewGetSegmentCount(view); ++segment) {
        // The search goes on after a match, so two segments with the same command are both
        // updated.
        if (HISegmentedViewGetSegmentCommand(view, segment) != status.command)
            continue;
        HISegmentedViewSetSegmentEnabled(view, segment, status.enabled);
        // Segments of other behaviors take only the enabled state; value and image are for radio
        // segments.
        if (HISegmentedViewGetSegmentBehavior(view, segment) != kHISegmentBehaviorRadio)
            continue;
        if (status.checked)
            HISegmentedViewSetSegmentValue(view, segment, 1);
        UpdateSegmentImage(status, segment);
    }
}

void OMCSegmentedToolbarItem::UpdateSegmentImage(const OMCCommandStatus& status, UInt32 segment)
{
    // The cast gives null both when no controller is found and when it is of another kind, so one
    // test covers both.
    auto* controller = dynamic_cast<OMCToolbarItemSegmentController*>(OMCToolbarItemControlController::Find(GetItemRef()));
    if (!controller)
        return;
    const OMCToolbarSegment record = controller->GetSegment(segment);
    // Without a selected image there is nothing to alternate with, and the segment keeps the image
    // it has. Otherwise a checked status picks selectedImageName and an unchecked one imageName.
    if (record.selectedImageName.empty())
        return;
    const OMCImage image(status.checked ? record.selectedImageName : record.imageName, CFBundleGetMainBundle());
    HISegmentedViewSetSegmentImage(mView->GetControlRef(), segment, image.GetCGImage());
}

void OMCSegmentedToolbarItem::UpdateMenu(const OMCCommandStatus& status)
{
    MenuRef menu = CopyMenu();
    if (!menu)
        return;
    // The holder takes over the copied menu reference, while the calls below go on using the plain
    // one until the method returns.
    const OMCMenu holder(menu, true);
    for (MenuItemIndex index = 1; index <= holder.CountItems(); ++index) {
        MenuCommand command = 0;
        GetMenuItemCommandID(menu, index, &command);
        if (command == status.command)
            CheckMenuItem(menu, index, status.checked);
        if (status.enabled)
            EnableMenuItem(menu, index);
        else
            DisableMenuItem(menu, index);
    }
}
