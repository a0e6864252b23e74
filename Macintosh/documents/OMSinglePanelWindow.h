// The document window that holds exactly one rich-text view, made from its own view resource and filling the
// window; rich-text documents open in it.
#pragma once

#include "Macintosh/documents/OMDocumentWindow.h"
#include "platform/UReanimator.h"
#include "platform/URegistrar.h"

class OMRTView;

class OMSinglePanelWindow : public OMDocumentWindow {
public:
    static constexpr ClassIDT class_ID = FourCC("SPwn");
    static constexpr ResIDT kTextViewID = 1007;

    explicit OMSinglePanelWindow(LStream& stream);
    // The window's class, the rich-text window's and that of the view they make, for the layouts to name.
    static void RegisterClasses();

    OMTxeTextPP* GetTextPane() override;
    OBTextDisplay* GetTextDisplay() override;
    // Null when the view resource makes no rich-text view.
    OMTextView* GetTextView() override;
    OBTxeText* GetText() override;
    OMRuler* GetRuler() override;
    void SetRulerVisible(bool shown) override;

    // Once the view shows its text: the ruler serves the pane and the pane brings its scroll bars up to date. The
    // pane, a display, takes up the text's selection itself when it first becomes the target.
    void ConnectTextView();

protected:
    void FinishCreateSelf() override;

private:
    OMRTView* mTextView = nullptr;
};
