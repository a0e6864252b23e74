// The split view's commands: the active panel's type and display mode, the split mode, and swapping the panels.
// Each that changes the arrangement posts "Split View Changed".
#pragma once

#include "Core/Common/base/OBCommand.h"

#include <cstdint>

class OBSplitView;

class OBChangePanelTypeCommand : public OBCommandImp {
public:
    OBChangePanelTypeCommand(OBSplitView& splitView, int panelType, int displayMode, bool disabled);

    // Nothing when the active panel already shows that type in that mode.
    bool Execute() override;
    // Checked while the active panel shows that type in that mode.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    bool IsShown();

    OBSplitView& mSplitView;
    int mPanelType;
    int mDisplayMode;
    bool mDisabled;
};

class OBSplitViewCommand : public OBCommandImp {
public:
    OBSplitViewCommand(OBSplitView& splitView, std::int16_t splitMode, bool disabled);

    // Nothing when the view is in that mode already.
    bool Execute() override;
    // Checked while the view is in that mode.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBSplitView& mSplitView;
    std::int16_t mSplitMode;
    bool mDisabled;
};

class OBSwapPanelsCommand : public OBCommandImp {
public:
    OBSwapPanelsCommand(OBSplitView& splitView, bool disabled);

    bool Execute() override;
    // Enabled only while split; never checked.
    bool UpdateStatus(OBCommandUIObject& target) override;

private:
    OBSplitView& mSplitView;
    bool mDisabled;
};
