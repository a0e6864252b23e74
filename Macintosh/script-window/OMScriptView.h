// The script panel of a script window: the script pane in its scroller under the ruler, with a format bar that
// shows the zoom, the page, the element of the caret's paragraph (a pop-up that applies another) and the scene
// in view. It wires the pane to its script when it is made.
#pragma once

#include "Common/script-document/commands/OBSPCommandHndlr.h"
#include "Core/Common/base/OBTimeHandler.h"
#include "Macintosh/documents/OMTextView.h"
#include "platform/framework/LCommander.h"

#include <string>

class OBElement;
class OBSPText;
class OMScriptDisplay;

class OMScriptView : public OMTextView, public LCommander, public OBSPCommandHndlr, public OBTimeHandler {
public:
    static constexpr ClassIDT class_ID = FourCC("SPsc");
    static constexpr PaneIDT kElementButtonID = FourCC("SPel");
    static constexpr PaneIDT kSceneButtonID = FourCC("SPsc");
    // Entries of the "Ombrel" strings: the scene indicator's prefix to the number, and its text outside any scene;
    // the element pop-up's title in a paragraph without an element.
    static constexpr std::int32_t kScenePrefixString = 541;
    static constexpr std::int32_t kNoSceneString = 542;
    static constexpr std::int32_t kNoElementString = 543;

    explicit OMScriptView(LStream& stream);
    ~OMScriptView() override;

    void UpdateControls() override;
    // The script pane becomes the target, and says so.
    void ActivatePane() override { TakeFocus(); }
    // Takes the scroll position of another script panel; any other panel is ignored.
    void SyncScrollFrom(OMView& other) override;
    void RefreshScrollBars() override;
    // Once the split view has put the view in place: the selection shows, the ruler serves the pane, the format
    // bar reads the pane.
    void PanelInstalled() override;
    int GetPanelType() override { return kScriptPanel; }
    bool HasTabWell() override { return false; }
    void ObserveText() override;
    // Nothing while the view is not fully visible.
    void Notify(const OBNotification& notification) override;

    // The script commands that the document decides; the others go up the chain.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // Null outside a screenplay document's window.
    OBSPDocument* GetSPDocument() override;

    // At the next tick the pane takes up the text's selection and draws again.
    void RefreshAtNextTick() { mRefreshPending = true; }
    void TimeFired() override;

protected:
    bool CountsPagesAtTicks() const override { return true; }
    // Without a screenplay document around it the view stays unwired: its pane shows nothing.
    void FinishCreateSelf() override;

private:
    OMScriptDisplay* GetScriptPane();
    // Null when the view shows no screenplay text.
    OBSPText* GetSPText();
    void WirePane(OMScriptDisplay& pane);
    // Spelling as one types, over a manager the document keeps for its ignore lists.
    void WireSpelling(OMScriptDisplay& pane, OBSPDocument& document);
    void RefillElementMenu();
    // Null for a paragraph without an element.
    void UpdateElementButton(const OBElement* element);
    void UpdateSceneButton();
    void SetSceneLabel(const std::string& label);
    // Holding Command, Option and Shift shows the selection start on the element pop-up; Command, Option and
    // Control without Shift, the scroll position. True when it took the pop-up.
    bool ShowDiagnosticLabel(const OBGenericRange<int>& selection);

    LBevelButton* mElementButton = nullptr;
    LCmdBevelButton* mSceneButton = nullptr;
    bool mRefreshPending = false;
    bool mPageCountDue = false;
    bool mControlsDue = false;
    // Set while a key of this panel's pane runs and its labels wait for its end.
    bool mControlsAfterKey = false;
};
