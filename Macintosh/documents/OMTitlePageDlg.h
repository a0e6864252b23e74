// The window in which a script's title page is edited in place: one text panel on the title page text, with its
// own undo history, spelling as one types and the title page toolbar. Edits mark the script modified; while the
// window is open the text's undo manager and listener are the window's; closing gives both back. Like the rich-text
// window, its ruler and controls catch up with the selection once the user pauses.
#pragma once

#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "platform/toolbox/Scheduler.h"

#include <memory>
#include <optional>

class OBRTText;
class OMHeaderSheet;
class OMSPDocument;

class OMTitlePageDlg : public OMSinglePanelWindow, public OBUndoMgr, public OBTextListener, public OBObserver {
public:
    static constexpr ClassIDT class_ID = FourCC("TitL");
    static constexpr ResIDT kViewID = 4600;
    static constexpr const char* kTitlePrefix = "Title Page - ";
    // The zoomed frame's horizontal extent and its gap below the top of the screen's area for windows.
    static constexpr int kZoomLeft = 2;
    static constexpr int kZoomRight = 638;
    static constexpr int kZoomTopGap = 2;

    explicit OMTitlePageDlg(LStream& stream);
    ~OMTitlePageDlg() override;

    static void RegisterClasses();
    // View kViewID under the document; throws OBException when it cannot be made or is of another class.
    static std::unique_ptr<OMTitlePageDlg> Make(OMSPDocument& document);

    // Null when the window was made under anything but a script.
    OMSPDocument* GetScriptDocument() const { return mDocument; }
    void TextChangedEvent(const OBTextEvent& event) override;
    // A change of the title page text marks the script modified.
    void Notify(const OBNotification& notification) override;
    // Only the window closes, not the script; the document forgets it once the closing event has ended.
    void AttemptClose() override;
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    OBWindowState MaximumWindowState(const OBWindow& window) const override;
    void PrintTitlePage();
    // Null until Header and Footer is chosen in the window.
    OMHeaderSheet* GetHeaderSheet() const { return mHeaderSheet.get(); }

protected:
    void FinishCreateSelf() override;

private:
    void SetUpText();

    OMSPDocument* mDocument = nullptr;
    OBRTText* mText = nullptr;
    // What the text had before the window took it over.
    OBUndoMgr* mOldUndoMgr = nullptr;
    OBTextListener* mOldListener = nullptr;
    std::optional<Scheduler::TimerID> mClosing;
    // The title page's header and footer sheet, on this window.
    std::unique_ptr<OMHeaderSheet> mHeaderSheet;
};
