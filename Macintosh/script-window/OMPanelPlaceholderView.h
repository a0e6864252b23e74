// Stands in for a panel view whose own class the program does not have yet: it keeps the panel's type and display
// mode, so an arrangement that names it survives, takes the focus as any panel does, and shows an empty panel.
#pragma once

#include "TxeText/Common/editing/OBDisplayPane.h"
#include "Macintosh/script-window/OMView.h"
#include "platform/framework/LCommander.h"

class OMPanelPlaceholderView : public OMView {
public:
    static constexpr ClassIDT class_ID = FourCC("SPph");

    // The description's "panelType" is the type it stands for.
    explicit OMPanelPlaceholderView(LStream& stream);

    int GetPanelType() override { return mPanelType; }
    OBDisplayPane* GetDisplayPane() override { return &mPane; }
    void AdjustMouseSelf(Drawing::Point localPoint) override;

private:
    class Pane : public LCommander, public OBDisplayPane {
    public:
        int GetDisplayMode() override { return mDisplayMode; }
        void SetDisplayMode(int mode) override { mDisplayMode = mode; }
        bool IsTarget() override { return LCommander::IsTarget(); }

    private:
        int mDisplayMode = 0;
    };

    int mPanelType;
    Pane mPane;
};
