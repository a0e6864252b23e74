// The reformat window: a small floating window over a script window with a button for each of the script's first
// twelve elements, titled by its shortcut and name, and buttons that step to the next or previous paragraph, delete
// the current one and close. The element shortcuts, N, P, the arrow keys and Backspace press the buttons. Undo and
// Redo undo the script's steps; a locked script keeps its element and delete buttons disabled.
#pragma once

#include "Common/dialogs/OBReformatDialog.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/framework/LBroadcaster.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/framework/URegistrar.h"

#include <functional>
#include <memory>
#include <optional>

class OMSPWindow;

using ResIDT = SInt16;

class OMReformatDialog : public OMWindow, public LListener, public OBReformatDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("RfmT");
    static constexpr ResIDT kViewID = 2500;
    enum : PaneIDT { kNextID = 1, kPreviousID = 2, kDeleteID = 3, kCloseID = 4, kFirstElementID = 10 };

    explicit OMReformatDialog(LStream& stream);
    ~OMReformatDialog() override;

    // Made under the application and shown for the script window, which must outlive it; throws OBException
    // with code 'nilP' when the layouts lack it.
    static std::unique_ptr<OMReformatDialog> ShowReformatDialog(OMSPWindow& scriptWindow);
    // The element buttons take the script's elements and the paragraph at the selection becomes current.
    void Init(OMSPWindow& scriptWindow);
    // Told once the window closed itself and the event that closed it has ended, for its owner to let it go.
    void SetClosedAction(std::function<void()> closed) { mClosed = std::move(closed); }

    void ListenToMessage(MessageT message, void* parameter) override;
    bool HandleKeyPress(const EventRecord& keyEvent) override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    void AttemptClose() override;
    // The element and delete buttons follow the script's lock.
    void Activate() override;

protected:
    OBGenericRect<int> GetWindowRect() const override;
    OBTextDisplay* GetTextDisplay() override;

private:
    void FillElementButtons();
    void UpdateEditButtons();
    // A disabled button ignores the key that stands for it.
    void ClickButton(PaneIDT id);
    // The button of the element whose shortcut the key types; 0 for none.
    PaneIDT ElementButtonForKey(const EventRecord& keyEvent);

    OMSPWindow* mScriptWindow = nullptr;
    std::function<void()> mClosed;
    std::optional<Scheduler::TimerID> mClosing;
};
