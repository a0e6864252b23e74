/*
 * Ties a toolbox window to the commander chain, its toolbar and the stored preferences. Commands
 * from toolbar buttons go to the current target, while the status of the items is asked along the
 * chain of GetTargetCommander, which also works for a window that is not active. Changes of size
 * or toolbar end in KeepOnScreen, as each can push the frame past the screen's edge. The toolbar
 * depends on its factory, so the two are replaced and destroyed in a fixed order.
 */
#include "Macintosh/documents/OMDocumentWindow.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Macintosh/controls/OMCMAttachment.h"
#include "Macintosh/script-window/OMRuler.h"
#include "Macintosh/app/OMWindowCascade.h"
#include "Macintosh/toolbars/OMToolbarFactory.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCToolbar.h"

namespace {

constexpr const char* kToolbarVisibleSuffix = " Visible";
constexpr const char* kShowToolbarText = "Show Toolbar";
constexpr const char* kHideToolbarText = "Hide Toolbar";

// Toolbar items learn their commands' status along a commander's chain.
class OMCCommandStateUpdaterForLCommander : public OMCCommandStateUpdater {
public:
    explicit OMCCommandStateUpdaterForLCommander(LCommander* commander) : mCommander(commander) {}

    OMCCommandStatus GetCommandStatus(UInt32 command) override
    {
        OMCCommandStatus status{command};
        // Without a commander the item gets the default status.
        if (!mCommander)
            return status;
        bool usesMark = false;
        UInt16 mark = noMark;
        std::string name;
        mCommander->ProcessCommandStatus(static_cast<CommandT>(command), status.enabled, usesMark, mark, name);
        // An item is checked only when the command uses marks and its mark is a real one.
        status.checked = usesMark && mark != noMark;
        return status;
    }

private:
    LCommander* mCommander;
};

bool ReadVisibility(const std::string& key)
{
    // Starts as true, so a toolbar is shown unless the preference says otherwise.
    bool shown = true;
    OBPreference().GetBool(key, shown);
    return shown;
}

OMDocumentWindow* DocumentWindowOf(WindowRef window)
{
    // Windows of other kinds give null, which lets callers walk the whole window list.
    return dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(window));
}

} // namespace

OMDocumentWindow::OMDocumentWindow(WindowRef window, LCommander* superCommander) : OMWindow(window, superCommander) {}

// The toolbar goes before its factory, which it asks while it lives.
OMDocumentWindow::~OMDocumentWindow()
{
    mToolbar.reset();
    mToolbarFactory.reset();
}

void OMDocumentWindow::FinishCreateSelf()
{
    OMWindow::FinishCreateSelf();
    Install(GetWindowEventTarget(GetMacWindow()));
}

OBDocument* OMDocumentWindow::GetDocument() const
{
    const auto* document = dynamic_cast<const OMTxeDocument*>(GetSuperCommander());
    return document ? document->GetDocument() : nullptr;
}

OBWindowState OMDocumentWindow::MaximumWindowState(const OBWindow& window) const
{
    const OBGenericRect<std::int32_t> screen = GetScreenBounds();
    const OBGenericRect<std::int32_t> widths = window.GetStructureWidths();
    // A screen of 0, 0, 1024, 768 and frame widths of 4 left, 22 top, 4 right and 4 bottom give 4,
    // 22, 1020, 764.
    return {0,
            {screen.Left() + widths.Left(), screen.Top() + widths.Top(), screen.Right() - widths.Right(),
             screen.Bottom() - widths.Bottom()},
            false};
}

OSStatus OMDocumentWindow::HandleHICommand(OMCCommandEvent& event)
{
    LCommander* target = LCommander::GetTarget();
    // A menu's choice reaches the same target through the application, which also knows its synthetic commands.
    if (!target || event.IsFromMenu())
        return eventNotHandledErr;
    // Set before the command runs, as the command may change what menus and toolbars should show.
    LCommander::SetUpdateCommandStatus(true);
    return target->ProcessCommand(static_cast<CommandT>(event.GetCommandID())) ? noErr : eventNotHandledErr;
}

LCommander* OMDocumentWindow::GetTargetCommander() const
{
    // The global target belongs to the active window; any other window answers with the commander
    // it would make the target.
    return IsOnDuty() ? LCommander::GetTarget() : GetLatentSub();
}

bool OMDocumentWindow::IsToolbarVisible() const
{
    return mToolbar && IsWindowToolbarVisible(GetMacWindow());
}

void OMDocumentWindow::SetToolbarVisible(bool shown)
{
    // SaveToolbarVisibility uses mToolbar without a check and relies on this one.
    if (!mToolbar)
        return;
    ShowHideWindowToolbar(GetMacWindow(), shown, false);
    SaveToolbarVisibility();
}

void OMDocumentWindow::SaveToolbarVisibility()
{
    KeepOnScreen();
    // Stores the window's actual state, so it must run after the toolbar was shown or hidden. An
    // identifier "Script" gives the key "Script Visible".
    OBPreference().SetBool(mToolbar->GetIdentifier() + kToolbarVisibleSuffix, IsToolbarVisible());
    LCommander::SetUpdateCommandStatus(true);
}

void OMDocumentWindow::RestoreToolbarVisibility()
{
    ShowHideWindowToolbar(GetMacWindow(), ReadVisibility(mToolbar->GetIdentifier() + kToolbarVisibleSuffix), false);
}

void OMDocumentWindow::InstallToolbar(std::unique_ptr<OMCToolbarFactoryInterface> factory,
                                      const std::string& identifier)
{
    // The old toolbar must go while its factory still lives, so it is reset before the factory is
    // replaced.
    mToolbar.reset();
    mToolbarFactory = std::move(factory);
    const CFStringRef name = CFStringCreateWithCString(kCFAllocatorDefault, identifier.c_str(), kCFStringEncodingMacRoman);
    mToolbar.reset(mToolbarFactory->CreateToolbar(name));
    CFRelease(name);
    // The factory may make no toolbar; the window then keeps the factory and a null mToolbar,
    // which the toolbar commands check for.
    if (!mToolbar)
        return;
    // The toolbar must be attached first, since showing or hiding acts on the window's own
    // toolbar.
    SetWindowToolbar(GetMacWindow(), mToolbar->GetToolbarRef());
    RestoreToolbarVisibility();
    // The window grew by the toolbar above its content.
    KeepOnScreen();
}

void OMDocumentWindow::UpdateToolbarItemStates()
{
    if (!mToolbar)
        return;
    OMCCommandStateUpdaterForLCommander updater(GetTargetCommander());
    for (OMCToolbarItem& item : mToolbar->GetItems())
        item.UpdateStatus(updater, GetMacWindow());
}

void OMDocumentWindow::UpdateAllToolbars()
{
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
        if (OMDocumentWindow* documentWindow = DocumentWindowOf(window))
            documentWindow->UpdateToolbarItemStates();
}

LWindow* OMDocumentWindow::GetPositioningParent() const
{
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
        if (OMDocumentWindow* documentWindow = DocumentWindowOf(window); documentWindow && IsWindowVisible(window))
            return documentWindow == this ? nullptr : documentWindow;
    return nullptr;
}

void OMDocumentWindow::PlaceAfterFrontDocumentWindow()
{
    if (const LWindow* parent = GetPositioningParent())
        OMPlaceAfter(*this, *parent);
}

void OMDocumentWindow::Show()
{
    KeepOnScreen();
    OMWindow::Show();
}

void OMDocumentWindow::SetContentBounds(const OBGenericRect<std::int32_t>& bounds)
{
    OMWindow::SetContentBounds(bounds);
    KeepOnScreen();
}

void OMDocumentWindow::KeepOnScreen()
{
    // The structure region takes in the frame as well as the content, so the title bar is kept on
    // screen too.
    Rect structure{};
    GetWindowBounds(GetMacWindow(), kWindowStructureRgn, &structure);
    const OBGenericRect<std::int32_t> kept = OBKeepOnScreen(OBGenericRect<std::int32_t>(structure), GetScreenBounds());
    // A window that already fits is not moved or resized.
    if (kept == OBGenericRect<std::int32_t>(structure))
        return;
    // A toolbox Rect lists top, left, bottom, right in 16 bits, unlike the order used in
    // MaximumWindowState.
    const Rect placed{static_cast<SInt16>(kept.Top()), static_cast<SInt16>(kept.Left()),
                      static_cast<SInt16>(kept.Bottom()), static_cast<SInt16>(kept.Right())};
    SetWindowBounds(GetMacWindow(), kWindowStructureRgn, &placed);
}

void OMDocumentWindow::AdoptTextPane(OMTxeTextPP& pane, LCommander& superCommander)
{
    // A plain pointer that Activate uses, so the pane must live as long as the window can be
    // activated, or another must be adopted in its place.
    mKeyboardTarget = &pane;
    pane.SetSuperCommander(&superCommander);
    pane.SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(pane));
    pane.AddAttachment(OMCMAttachment::ForPane(pane));
}

void OMDocumentWindow::AttemptClose()
{
    if (auto* document = dynamic_cast<OMDocument*>(GetSuperCommander()))
        document->AttemptClose();
    else
        OMWindow::AttemptClose();
}

void OMDocumentWindow::Activate()
{
    // Posted before the target switches, so listeners that run during the post still find the
    // previous target. The cast picks the OBSubject part of an object with several bases.
    OBNotificationCenter::Instance().Post(kDocumentWindowActivated, static_cast<OBSubject*>(this));
    if (mKeyboardTarget)
        SwitchTarget(mKeyboardTarget);
    else
        OMWindow::Activate();
}

bool OMDocumentWindow::ObeyCommand(CommandT command, void* parameter)
{
    switch (command) {
    case kCmdShowRuler:
        ToggleRuler();
        return true;
    case kCmdShowToolbar:
        SetToolbarVisible(!IsToolbarVisible());
        return true;
    case kCmdCustomizeToolbar:
        // Without a toolbar, or with a factory of another kind, nothing happens, yet the command
        // counts as obeyed.
        if (auto* factory = dynamic_cast<OMToolbarFactory*>(mToolbarFactory.get()); factory && mToolbar)
            factory->Customize(*mToolbar);
        return true;
    default: return OMWindow::ObeyCommand(command, parameter);
    }
}

void OMDocumentWindow::ToggleRuler()
{
    OMRuler* ruler = GetRuler();
    if (!ruler)
        return;
    // The new state is worked out before the ruler changes, and the same value is stored under one
    // key for all document windows. Without a ruler nothing is stored.
    const bool shown = !ruler->IsVisible();
    SetRulerVisible(shown);
    OBPreference().SetBool(kRulerShownKey, shown);
}

void OMDocumentWindow::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                         std::string& name)
{
    // Wraps the caller's own references, so what is set on it is the answer the caller reads.
    OMCommandUIObject status(command, enabled, usesMark, mark, name);
    switch (command) {
    case kCmdShowRuler:
        status.SetEnabled(GetRuler() != nullptr);
        if (GetRuler())
            status.SetChecked(GetRuler()->IsVisible());
        return;
    case kCmdShowToolbar:
        status.SetEnabled(mToolbar != nullptr);
        // The text names what the command would do next, so a visible toolbar gives "Hide
        // Toolbar".
        status.SetText(IsToolbarVisible() ? kHideToolbarText : kShowToolbarText);
        return;
    case kCmdCustomizeToolbar:
        // The same two conditions under which ObeyCommand really customizes.
        status.SetEnabled(mToolbar != nullptr && dynamic_cast<OMToolbarFactory*>(mToolbarFactory.get()) != nullptr);
        return;
    default: OMWindow::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}
