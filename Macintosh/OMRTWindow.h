// The stand-in window of a script: one text pane that fills it and is the window's target whenever the window is
// active, and a ruler above it when the layout has one. Its close box asks its document to close.
#pragma once

#include "Macintosh/OMDocumentWindow.h"
#include "platform/URegistrar.h"

class OMRuler;
class OMTxeTextPP;

class OMRTWindow : public OMDocumentWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("RprT");
    static constexpr PaneIDT kTextPaneID = 1;
    static constexpr PaneIDT kRulerID = 2;

    explicit OMRTWindow(LStream& stream);

    // Null when the layout lacks it.
    OMTxeTextPP* TextPane() const { return mTextPane; }
    // The ruler above the text pane, which serves it; null when the layout lacks it.
    OMRuler* Ruler() const { return mRuler; }

    OMTxeTextPP* GetTextPane() override { return mTextPane; }
    OBTextDisplay* GetTextDisplay() override;
    OMTextView* GetTextView() override { return nullptr; }
    OBTxeText* GetText() override;
    OMRuler* GetRuler() override { return mRuler; }
    void SetRulerVisible(bool shown) override;

protected:
    void FinishCreateSelf() override;

private:
    OMTxeTextPP* mTextPane = nullptr;
    OMRuler* mRuler = nullptr;
};
