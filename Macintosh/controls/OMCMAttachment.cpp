/*
 * Turns a control-click, or a press held still, into a contextual menu for the text pane that
 * hosts the attachment. ExecuteSelf decides whether the click counts as contextual and passes it
 * to the base class. PrepareMenu then makes the pane the target, settles the selection and has
 * BuildItems fill the menu. The selection has to be settled first, because the items depend on the
 * paragraph it lies in.
 */
#include "Macintosh/controls/OMCMAttachment.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMMouseTracker.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <chrono>
#include <utility>

namespace {

constexpr const char* kSourcePath = "Macintosh/OMCMAttachment";
// Passed to HostPane to tell its two callers apart in the OBAssert; the values are fixed and do
// not follow edits to the code.
constexpr std::int32_t kPrepareLine = 30;
constexpr std::int32_t kHoldLine = 149;

struct MenuEntry {
    CommandT command;
    const char* text;
};

// Command 0 is the separator.
constexpr MenuEntry kEditingItems[] = {{kCmdUndo, "Undo"},   {kCmdRedo, "Redo"},          {cmd_Nothing, ""},
                                       {kCmdCut, "Cut"},     {kCmdCopy, "Copy"},          {kCmdPaste, "Paste"},
                                       {kCmdClear, "Clear"}, {kCmdSelectAll, "Select All"}};

// kCmdToggleOffScreen is absent because its label is looked up at run time, which a constexpr
// table cannot hold.
constexpr MenuEntry kExtensionsAfterOffScreen[] = {
    {kCmdToggleOffScreenLower, "o.s."}, {kCmdToggleVoiceOver, "V.O."}, {kCmdToggleVoiceOverLower, "v.o."}};

bool operator!=(Point a, Point b)
{
    return a.h != b.h || a.v != b.v;
}

} // namespace

std::unique_ptr<OMCMAttachment> OMCMAttachment::ForPane(OMTxeTextPP& pane)
{
    auto attachment = std::make_unique<OMCMAttachment>();
    // The lambda keeps a reference to the pane, so the pane must outlive the attachment and any
    // copy of this source.
    attachment->SetSpellingSource([&pane](OBTxeText& text, std::int32_t) { return pane.BuildContextMenu(text); });
    return attachment;
}

void OMCMAttachment::ExecuteSelf(MessageT message, void* parameter)
{
    auto& click = *static_cast<SMouseDownEvent*>(parameter);
    const bool contextual = (click.macEvent.modifiers & controlKey) != 0;
    // IsHeldStill can block for half a second, so it is tested last: a real control-click or a
    // switched-off preference costs no wait. HostPane, which may throw, is also reached only then.
    if (!contextual && OBAppPrefs::Instance().GetPressAndHoldMenus() && IsHeldStill(HostPane(kHoldLine)))
        click.macEvent.modifiers |= controlKey;
    LCMAttachment::ExecuteSelf(message, parameter);
}

OMTxeTextPP& OMCMAttachment::HostPane(std::int32_t line) const
{
    auto* pane = dynamic_cast<OMTxeTextPP*>(GetOwnerHost());
    if (!pane)
        throw OBAssert(line, kSourcePath);
    return *pane;
}

// Polls until one of three things happens: the mouse moves by even one pixel (false), more than
// kHoldTicks pass (true), or the button comes up (false).
bool OMCMAttachment::IsHeldStill(OMTxeTextPP& pane) const
{
    OMMouseTracker& mouse = pane.MouseTracker();
    const std::uint32_t start = OBClock::Ticks();
    const Point where = mouse.GetMouse();
    // One tick more than the limit, 31/60 of a second, because the test below needs more than 30
    // ticks; waking at exactly 30 would mean waiting again.
    const auto hold = std::chrono::duration_cast<OBClock::Time>(std::chrono::duration<double>((kHoldTicks + 1) / 60.0));
    // Each pass waits for the mouse's next event or for the hold to run out, whichever comes first.
    while (mouse.StillDown()) {
        if (mouse.GetMouse() != where)
            return false;
        if (OBClock::Ticks() - start > kHoldTicks)
            return true;
        mouse.AwaitMouseFor(hold);
    }
    return false;
}

void OMCMAttachment::PrepareMenu(MenuRef menu, const SMouseDownEvent& click)
{
    OMTxeTextPP& pane = HostPane(kPrepareLine);
    OBTxeText* text = pane.Text();
    // Without a text the menu gets no items, not even Help.
    if (!text)
        return;
    // The menu's commands go to the target, so the clicked pane has to become it.
    if (!pane.IsTarget())
        LCommander::SwitchTarget(&pane);
    const std::int32_t offset = text->OffsetAtSurfacePoint({click.whereLocal.h, click.whereLocal.v});
    // The end is exclusive: with 4 to 10 selected, a click at 4 or 9 keeps the selection, while
    // one at 10 moves the caret.
    const OBGenericRange<int> selection = text->RangeOf(gSelectionRangeSpec);
    // A click outside the selection moves the caret there first, so the commands act where the user clicked.
    if (selection.IsEmpty() || offset < selection.mStart || offset >= selection.mEnd) {
        text->SetSelection(OBRangeSpec(offset), 0);
        pane.Refresh();
    }
    BuildItems(menu, *text, offset);
}

void OMCMAttachment::BuildItems(MenuRef menu, OBTxeText& text, std::int32_t offset) const
{
    for (const MenuEntry& item : kEditingItems)
        AddCommand(menu, item.text, item.command);
    auto* script = dynamic_cast<OBSPText*>(&text);
    // A text that is no script counts as kInvalidType and so gets the spelling items; a cast list
    // gets neither group.
    const std::int32_t element = script ? script->ElementTypeAt(gSelectionRangeSpec) : OBElement::kInvalidType;
    if (element == OBElement::kCharacter) {
        AddCommand(menu, "", cmd_Nothing);
        AddCommand(menu, "cont'd", kCmdToggleContinued);
        AddCommand(menu, OBOmbrelString(75), kCmdToggleOffScreen);
        for (const MenuEntry& item : kExtensionsAfterOffScreen)
            AddCommand(menu, item.text, item.command);
    } else if (element != OBElement::kCastList) {
        AddSpellingItems(menu, text, offset);
    }
    // The system's contextual menus end with help.
    AddCommand(menu, "", cmd_Nothing);
    AddCommand(menu, "Help", kCmdHelp);
}

void OMCMAttachment::AddSpellingItems(MenuRef menu, OBTxeText& text, std::int32_t offset) const
{
    // Calling an empty std::function would throw, so an attachment without a source just adds no
    // spelling items.
    if (!mSpellingSource)
        return;
    for (const OBContextMenuItem& item : mSpellingSource(text, offset))
        AddItem(menu, item.text, item.command, item.enabled);
}
