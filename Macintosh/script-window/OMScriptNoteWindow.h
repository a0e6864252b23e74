// The script-note window on screen: a small window with the note's text pane, titled by the kind of object it
// edits. Save and Save As act on the script the note belongs to; closing stores the note back first.
#pragma once

#include "Common/script-text/notes/OBScriptNoteWindow.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/framework/UReanimator.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <optional>

class LCommander;
class OMDocumentWindow;
class OMScriptNoteTxeTextPP;

class OMScriptNoteWindow : public OMWindow, public OBScriptNoteWindow, public OBObserver {
public:
    static constexpr ClassIDT class_ID = FourCC("SnwD");
    static constexpr ResIDT kViewID = 204;
    static constexpr PaneIDT kTextPaneID = 2;

    explicit OMScriptNoteWindow(LStream& stream);
    ~OMScriptNoteWindow() override;

    // The window and its pane classes.
    static void RegisterClasses();
    // From view kViewID of the layout in use; throws OBException when it cannot be made or is of another class.
    static std::unique_ptr<OMScriptNoteWindow> Make();

    void Open(OBScriptNoteMgr& manager, OBTxeText& text, std::unique_ptr<OBEmbeddedTextRef> object,
              const OBGenericRect<int>& anchor) override;
    // The window goes at once; its manager forgets it once the command or click that closed it has ended.
    void AttemptClose() override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    // A change of the note's text marks its script modified.
    void Notify(const OBNotification& notification) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    OMScriptNoteTxeTextPP* GetTextPane() const { return mTextPane; }
    // The window showing the note's script, and the commander of its document; null when the window is gone.
    OMDocumentWindow* GetScriptWindow() const;
    LCommander* GetScriptCommander() const;

protected:
    void FinishCreateSelf() override;
    void ShowWindow() override;
    OBGenericRect<int> GetWindowRect() const override;
    void SetWindowRect(const OBGenericRect<int>& rect) override;
    bool IsCoveredByPalette(const OBGenericRect<int>& rect) const override;

private:
    static bool IsNoteCoveringPalette(const LWindow* window);

    OMScriptNoteTxeTextPP* mTextPane = nullptr;
    std::optional<Scheduler::TimerID> mClosing;
};
