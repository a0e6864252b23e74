// The document window that holds exactly one rich-text view, made from its own view resource and filling the
// window; rich-text documents open in it.
#pragma once

#include "Macintosh/documents/OMDocumentWindow.h"
#include "platform/framework/LPeriodical.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

class OMRTView;

class OMSinglePanelWindow : public OMDocumentWindow, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("SPwn");
    static constexpr ResIDT kTextViewID = 1007;
    // Ticks without a key or a click before the ruler and the format controls catch up with the selection.
    static constexpr std::int64_t kPauseTicks = 30;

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
    // Only after FollowSelectionAfterPauses: once per pause in typing, the ruler and controls catch up.
    void SpendTime(const EventRecord& event) override;

protected:
    void FinishCreateSelf() override;
    // From now on the ruler and the format controls follow the selection only once the user has paused, so that
    // typing is not slowed by them.
    void FollowSelectionAfterPauses();

private:
    void HoldRuler(bool hold);

    OMRTView* mTextView = nullptr;
    // The ruler and controls were brought up to date in the current pause.
    bool mCaughtUp = false;
};
