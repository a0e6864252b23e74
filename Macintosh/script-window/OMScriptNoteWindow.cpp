/*
 * Builds the note window from its view, shows in its pane the text held by the neutral base class,
 * and ties that text to the window of the script it belongs to. Make comes first, then Open, which
 * sets the listener, the observer and the title; ShowWindow joins text and pane. The script's
 * window is looked up afresh at each use instead of being kept, so callers must expect null.
 * Closing hides the window at once and leaves its destruction to a timer and the manager.
 */
#include "Macintosh/script-window/OMScriptNoteWindow.h"

#include "Common/script-text/notes/OBScriptNote.h"
#include "Common/script-text/notes/OBScriptNoteMgr.h"
#include "Common/script-text/scenes/OBEmbeddedOmittedScene.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/palettes/OMFindWindow.h"
#include "Macintosh/palettes/OMNavigatorWindow.h"
#include "Macintosh/palettes/OMSPIWindow.h"
#include "Macintosh/sheets-dialogs/OMFormatAssistantPanel.h"
#include "Macintosh/script-window/OMScriptNoteTxeTextPP.h"
#include "Core/Common/documents/OBDocument.h"
#include "TxeText/Common/embedded/OBEmbeddedTextRef.h"
#include "TxeText/Common/text/OBTextListener.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "platform/framework/LApplication.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/framework/UReanimator.h"

OMScriptNoteWindow::OMScriptNoteWindow(LStream& stream) : OMWindow(CreateWindowFromStream(stream), nullptr)
{
    // The base initialiser has already read the window's own part of the stream, and the pane ID
    // follows it. The two reads must keep this order.
    SetPaneID(stream.ReadPaneID());
}

OMScriptNoteWindow::~OMScriptNoteWindow()
{
    // The notification centre and the closing timer both hold this window's address, so both must
    // let go of it here.
    OBNotificationCenter::Instance().RemoveObserver(this, "");
    if (mClosing)
        Scheduler::Instance().Remove(*mClosing);
    // The pane shows the copy, which goes with the neutral part after this.
    if (mTextPane) {
        mTextPane->SetTarget(nullptr);
        mTextPane->Plug(nullptr);
    }
}

void OMScriptNoteWindow::RegisterClasses()
{
    // Both classes must be registered before Make runs, since the view's objects are created by
    // class ID.
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMScriptNoteWindow>);
    URegistrar::RegisterClass(OMScriptNoteTxeTextPP::class_ID, &CreateFromStream<OMScriptNoteTxeTextPP>);
}

std::unique_ptr<OMScriptNoteWindow> OMScriptNoteWindow::Make()
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    // The cast is tested while the unique_ptr still owns the window, so one of another class is
    // destroyed when the exception leaves. A null window fails the cast too.
    auto* made = dynamic_cast<OMScriptNoteWindow*>(window.get());
    if (made == nullptr)
        throw OBException("View " + std::to_string(kViewID) + " is no script-note window", -1);
    window.release();
    return std::unique_ptr<OMScriptNoteWindow>(made);
}

void OMScriptNoteWindow::FinishCreateSelf()
{
    OMWindow::FinishCreateSelf();
    // A view without this pane leaves the pointer null, and ShowWindow and the destructor then
    // skip their pane work.
    mTextPane = dynamic_cast<OMScriptNoteTxeTextPP*>(FindPaneByID(kTextPaneID));
    if (mTextPane == nullptr)
        return;
    // With the window as its supercommander, the pane passes up commands it does not take, so Save
    // can reach ObeyCommand below.
    mTextPane->SetSuperCommander(this);
    SwitchTarget(mTextPane);
}

void OMScriptNoteWindow::Open(OBScriptNoteMgr& manager, OBTxeText& text, std::unique_ptr<OBEmbeddedTextRef> object,
                              const OBGenericRect<int>& anchor)
{
    // Read before the move below empties the pointer; the choice of title still needs it.
    const std::int32_t kind = object->Type();
    OBScriptNoteWindow::Open(manager, text, std::move(object), anchor);
    // Edits of the note are edits of its script, which then counts as changed.
    if (OMDocumentWindow* script = GetScriptWindow())
        GetText().SetListener(dynamic_cast<OBTextListener*>(script->GetDocument()));
    OBNotificationCenter::Instance().AddObserver(this, kTextChanged, static_cast<const OBTextInterface*>(&GetText()));
    if (kind == OBScriptNote::kType)
        SetTitle(OBGetXMLString("kScriptNoteWindowTitle"));
    else if (kind == OBEmbeddedOmittedScene::kType)
        SetTitle(OBGetXMLString("kOmittedSceneWindowTitle"));
}

void OMScriptNoteWindow::ShowWindow()
{
    if (mTextPane) {
        OBTxeText& note = GetText();
        // The text gets the pane's frame before it is displayed, so that it is laid out at the
        // right width from the start.
        note.SetFrame(mTextPane->LocalFrame());
        mTextPane->Display(note);
        mTextPane->SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(*mTextPane));
        mTextPane->SetTarget(GetSpellChecker());
        note.SetSelection(OBRangeSpec(0), 0);
    }
    Show();
    Select();
}

OBGenericRect<int> OMScriptNoteWindow::GetWindowRect() const
{
    return GetContentBounds();
}

void OMScriptNoteWindow::SetWindowRect(const OBGenericRect<int>& rect)
{
    SetContentBounds(rect);
}

bool OMScriptNoteWindow::IsCoveredByPalette(const OBGenericRect<int>& rect) const
{
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
        if (!IsWindowVisible(window) || !IsNoteCoveringPalette(LWindow::FetchWindowObject(window)))
            continue;
        Rect frame{};
        GetWindowBounds(window, kWindowStructureRgn, &frame);
        // The toolbox rectangle keeps its top before its left, while this one is built left first,
        // so the fields are passed by name in the changed order.
        const OBGenericRect<int> palette(frame.left, frame.top, frame.right, frame.bottom);
        // An empty rectangle on either side covers nothing. A palette from 0,0 to 200,300 and a
        // note from 150,250 to 400,500 share a corner, so that note counts as covered.
        if (!palette.IsEmpty() && !rect.IsEmpty() && palette.Intersects(rect))
            return true;
    }
    return false;
}

bool OMScriptNoteWindow::IsNoteCoveringPalette(const LWindow* window)
{
    // The palettes that stay beside a script, over which a note would open hidden.
    return dynamic_cast<const OMFindWindow*>(window) || dynamic_cast<const OMFormatAssistantPanel*>(window) ||
           dynamic_cast<const OMSPIWindow*>(window) || dynamic_cast<const OMNavigatorWindow*>(window);
}

OMDocumentWindow* OMScriptNoteWindow::GetScriptWindow() const
{
    OBTxeText* script = GetScriptText();
    // The match is by the identity of the text object. With no script text the loop does not start
    // and the result is null.
    for (WindowRef window = GetWindowList(); window && script; window = GetNextWindow(window))
        if (auto* documentWindow = dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(window));
            documentWindow && documentWindow->GetText() == script)
            return documentWindow;
    return nullptr;
}

LCommander* OMScriptNoteWindow::GetScriptCommander() const
{
    OMDocumentWindow* window = GetScriptWindow();
    return window ? window->GetSuperCommander() : nullptr;
}

void OMScriptNoteWindow::AttemptClose()
{
    Hide();
    // A second request while the timer is pending starts no other. Without a manager the window is
    // only hidden.
    if (mClosing || GetNoteMgr() == nullptr)
        return;
    OBScriptNoteMgr* manager = GetNoteMgr();
    // The manager destroys the window, which must outlive the event that closed it.
    mClosing = Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this, manager] {
        // Cleared before the manager is called, because the call destroys this window: the
        // destructor then finds no timer to remove, and no member may be touched afterwards. The
        // manager is captured as a copy for the same reason.
        mClosing.reset();
        manager->CloseNoteWindow();
    });
}

void OMScriptNoteWindow::Notify(const OBNotification&)
{
    // The notification itself is not read, since Open registers for kTextChanged alone.
    if (OMDocumentWindow* script = GetScriptWindow(); script && script->GetDocument())
        script->GetDocument()->SetModified(true);
}

bool OMScriptNoteWindow::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdSave || command == kCmdSaveAs) {
        if (LCommander* script = GetScriptCommander())
            return script->ObeyCommand(command, parameter);
        // With the script's window gone the command still counts as handled, which keeps it from
        // the base class.
        return true;
    }
    return OMWindow::ObeyCommand(command, parameter);
}

void OMScriptNoteWindow::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                           std::string& name)
{
    if (command == kCmdSave || command == kCmdSaveAs) {
        LCommander* script = GetScriptCommander();
        // Set first, so that both commands stay disabled when there is no script commander to ask.
        enabled = false;
        if (script)
            script->FindCommandStatus(command, enabled, usesMark, mark, name);
        return;
    }
    OMWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
}
