// The window of a script: a split view with one or two panels above a status line and the element hint, which tells
// what Tab and Return lead to, or the element or macro keys while Command or Option is held. The window is the
// document's split-view host, so the document saves and restores the arrangement the user left.
#pragma once

#include "Common/script-window/OBSPWindow.h"
#include "Common/split-view/OBSplitViewHost.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "platform/framework/LPeriodical.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <functional>

class LCmdBevelButton;
class OBOutlinePane;
class OBSPText;
class OBView;
class OMSplitView;
class OMThemeTextBox;

class OMSPWindow : public OMDocumentWindow, public OBSPWindow, public OBSplitViewHost, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("ObwD");
    static constexpr ResIDT kContentViewID = 1002;
    static constexpr PaneIDT kSplitViewID = FourCC("SPvs");
    static constexpr PaneIDT kStatusLineID = FourCC("MESG");
    static constexpr PaneIDT kHintButtonID = FourCC("TEXT");
    static constexpr const char* kPaneDeactivated = "Pane Deactivated";
    static constexpr const char* kActivePanelChanged = "Active Panel Changed";

    explicit OMSPWindow(LStream& stream);
    ~OMSPWindow() override;
    // The window's class and the classes its content is made of, for the layouts to name.
    static void RegisterClasses();

    // The script window that holds the view, and its script; null when the view lies in no script window.
    static OMSPWindow* FromView(const LPane& view);
    static OBSPDocument* DocumentOfView(const LPane& view);

    // Once the document holds the window: the application's display settings go to the text, the window hears
    // its script and panels, the document saves its arrangement, and the first panel shows the script.
    void ConnectToScript();

    OBSPDocument* GetSPDocument() override;
    // Null when the window's document has no screenplay text.
    OBSPText* GetSPText();
    // Null when the content has no split view.
    OMSplitView* GetSplitView() const;
    // Null when the layout lacks it.
    OMThemeTextBox* GetStatusLine() const { return mStatusLine; }

    // The text view whose pane was activated last; null when that was no text pane.
    OMTextView* GetTextView() override { return mCurrentTextView; }
    OMTxeTextPP* GetTextPane() override;
    OBTextDisplay* GetTextDisplay() override;
    OBTxeText* GetText() override;
    OMRuler* GetRuler() override;
    void SetRulerVisible(bool shown) override;
    // The current text pane, else that of the first panel, then of the second; null when no panel shows a text.
    OMTxeTextPP* GetActiveTextView();
    // The current text view becomes that of the activated pane, which a palette or dialog holding the keys may have
    // activated; posts "Active Panel Changed".
    void UpdateTargetTextView(const void* activatedPane);
    // The active panel's pane becomes the keyboard target; the window's own commander without an active panel.
    // Null when the current target refuses to let go or the pane refuses to take it.
    LCommander* MakeActivePanelTarget();

    // The hint button shows the element hint unless a modifier key asks for another list.
    void UpdateHint();
    // With Command held the element keys, with Option but not Control the macro keys; false otherwise, leaving the
    // title alone.
    bool UpdateModifierHint();
    void SetHintTitle(const std::string& text);
    // The status line and hint button are gone: nothing more is shown in them.
    void ForgetStatusPanes();

    // The window's panels take the focus with it; its active pane is announced.
    void Activate() override;

    bool HasWindow() const override { return true; }
    OBSplitViewState GetSplitViewState() const override;
    // The first panel shows the script as its layout suits, then a valid state is applied; the state's command
    // lock is taken either way.
    void SetSplitViewState(const OBSplitViewState& state) override;
    void SetPanel(OBPanel which, std::uint16_t type, std::int32_t displayMode) override;
    void SetActivePanel(OBPanel which) override;
    OBOutlinePanelOptions GetOutlineOptions(OBPanel which) const override;
    void SetOutlineOptions(OBPanel which, const OBOutlinePanelOptions& options) override;

    using OMDocumentWindow::ObeyCommand;
    // Hosting a collaboration on the window's script; the rest as a document window's.
    bool ObeyCommand(CommandT command, void* parameter) override;
    // The window shows its script alone, in one panel in page view, and its script pane hosts a collaboration
    // (take) or joins one; true when the session runs.
    bool ChangeCollaborationControl(bool take);

    void Notify(const OBNotification& notification) override;
    void SpendTime(const EventRecord& event) override;

protected:
    void FinishCreateSelf() override;

private:
    // Deactivation, and the keys whose note the status line shows.
    static OSStatus HandleWatchedEvent(EventHandlerCallRef next, EventRef event, void* window);
    void SetStatusNote(const std::string& note);
    void Deactivated();
    void PlaceContent(LView& content);
    // The document checks the spelling of its script through a manager over the script's text.
    void ShareSpellManager();
    // Null when the panel is no text view.
    static OMTextView* TextViewOf(OBView* panel);
    // A script panel made or restored before the text was read shows the text's selection and typing font as read.
    static void TakeUpTextSelection(OBView* panel);
    // Null when the panel in that place is no outline.
    OBOutlinePane* OutlineIn(OBPanel which) const;
    // A window in the background arranges its panels without taking the keyboard from the window in front.
    void ArrangePanels(const std::function<void()>& arrange);
    void PostActivePane(const char* name);

    OMSplitView* mSplitView = nullptr;
    OMTextView* mCurrentTextView = nullptr;
    OMThemeTextBox* mStatusLine = nullptr;
    LCmdBevelButton* mHintButton = nullptr;
    EventHandlerRef mWatchedHandler = nullptr;
};
