// A toolbar item whose segments are separate commands: each segment, its menu item and its image
// follow its own command's status.
#pragma once

#include "carbon-wrappers/OMCToolbarItem.h"

class OMCControl;

class OMCSegmentedToolbarItem : public OMCToolbarItemImp {
public:
    // Takes the view of the item's controller, when it has one.
    explicit OMCSegmentedToolbarItem(HIToolbarItemRef item);

    bool HandlesCommand(UInt32 command) const override;
    std::string GetName() const override { return "Segmented"; }
    // The view, the item and its menu end in the enabled state of the last segment.
    void UpdateStatus(OMCCommandStateUpdater& source, WindowRef window) override;

private:
    void UpdateSegments(const OMCCommandStatus& status);
    void UpdateSegmentImage(const OMCCommandStatus& status, UInt32 segment);
    void UpdateMenu(const OMCCommandStatus& status);

    OMCControl* mView = nullptr;
};
