// The window of a rich-text document: one text pane that fills it and is the window's target whenever the window is
// active. Its close box asks its document to close.
#pragma once

#include "Core/Macintosh/OMWindow.h"
#include "platform/URegistrar.h"

class OMRuler;
class OMTxeTextPP;

class OMRTWindow : public OMWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("RprT");
    static constexpr PaneIDT kTextPaneID = 1;
    static constexpr PaneIDT kRulerID = 2;

    explicit OMRTWindow(LStream& stream);

    // Null when the layout lacks it.
    OMTxeTextPP* TextPane() const { return mTextPane; }
    // The ruler above the text pane, which serves it; null when the layout lacks it.
    OMRuler* Ruler() const { return mRuler; }

    void AttemptClose() override;
    void Activate() override;

protected:
    void FinishCreateSelf() override;

private:
    OMTxeTextPP* mTextPane = nullptr;
    OMRuler* mRuler = nullptr;
};
