// A pane that shows the installation's document icon of one file type (icons/<type>.png).
#pragma once

#include "platform/toolbox/Bundles.h"
#include "platform/toolbox/Images.h"
#include "platform/framework/LPane.h"

#include <string>

class OMIconPane : public LPane {
public:
    OMIconPane(const Drawing::Rect& frame, PaneIDT paneID, OSType iconType, CFBundleRef bundle = CFBundleGetMainBundle());
    ~OMIconPane() override;

    // A type without an icon shows nothing.
    void SetIconType(OSType iconType);
    OSType GetIconType() const { return mIconType; }

protected:
    // The icon keeps its proportions, centred in the frame.
    void DrawSelf(Drawing::Port& port) override;

private:
    CFBundleRef mBundle;
    CGImageRef mIconRef = nullptr;
    OSType mIconType = 0;
};
