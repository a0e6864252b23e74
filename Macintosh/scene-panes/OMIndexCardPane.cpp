/*
 * Connects a table of cards with the script's card settings and with the window's menus. A menu
 * choice arrives as a synthetic command, changes the number of columns or the card font, and the
 * cells are then laid out again; the matching status methods enable and mark the same items.
 * Layout has a fixed order: columns first, then the cell size derived from them, then the rows.
 * Commands that none of this answers go on to the scene pane.
 */
#include "Macintosh/scene-panes/OMIndexCardPane.h"

#include "Common/scene-panes/OBIndexCardPrinting.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Macintosh/controls/OMThemePenGuard.h"
#include "Macintosh/scene-panes/OMSceneSummaryEdit.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/toolbox/Cursors.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

namespace {

// Commands of the text panes that mean nothing over cards, beyond the text commands every scene pane disables.
constexpr std::array<CommandT, 6> kNeverOverCards = {kCmdPrintPreview,       kCmdBookmarkItem,     kCmdChooseFont,
                                                     kCmdToggleDualDialogue, kCmdFillElementsMenu, kCmdCollaboration};

bool IsAmong(CommandT command, const auto& commands)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// The number a Size item begins with; nothing for "Other…".
std::optional<std::int32_t> LeadingSize(const std::string& text)
{
    // Only the first character decides. The cast matters because isdigit is undefined for negative
    // values, which a plain char above 127 may be.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    return OBStringUtil::StringToInt(text);
}

} // namespace

OMIndexCardPane::OMIndexCardPane(LStream& stream) : OMScenePaneBridge(stream, kSummaryCards) {}

void OMIndexCardPane::SetUpForScript(OBScript& script)
{
    // The script comes first, since the text that holds the card font is reached through it.
    SetScript(&script);
    if (OBSPText* text = GetSPText())
        SetFont(text->Data().Data().mIndexCardPrefs.GetCardFont());
    SetColumns(GetCardsAcross());
    ObserveScript(&script);
    SelectScenesInRange(gSelectionRangeSpec);
}

void OMIndexCardPane::ResizeCells()
{
    // Without columns there is nothing to divide the width by.
    const UInt32 columns = GetColCount();
    if (columns == 0)
        return;
    // Never a card of no size, whatever the frame.
    const int width = std::max(1, GetFrame().Width() / static_cast<int>(columns));
    // Integer division rounds the fifth down: a width of 203 gives 203 - 2 * 40 = 123. The height
    // is then limited to what 16 bits hold.
    const int height = std::max(1, width - 2 * (width / 5));
    SetCellSize(width, static_cast<UInt16>(std::min(height, 0xFFFF)));
    // The offset was set under the old card height, so it is handed to the table again under the
    // new one.
    SetScrollPosition(GetScrollPosition());
}

void OMIndexCardPane::SetColumns(std::int32_t columns)
{
    // Read before the cells are removed, because the selection is kept as cells and a scene lies
    // in another cell once the column count changes.
    const std::int32_t selected = FirstSelectedScene();
    RemoveAllCells();
    InsertCols(static_cast<UInt32>(std::max(1, columns)), 0, false);
    // Needs the columns just inserted, as AdjustSceneRows does to work out how many rows the
    // scenes fill.
    ResizeCells();
    AdjustSceneRows();
    GetSelector().UnselectAllCells();
    // With no scene selected the value is -1, and the rebuilt table stays without a selection.
    if (selected >= 0)
        SelectSceneCell(selected);
    LPane::Refresh();
    UpdateEditorFrame();
    RevealScene(selected);
}

void OMIndexCardPane::PrepareSummaryEditor()
{
    ActivateSummaryEdit(OMSceneSummaryEdit::kSummaryInset);
}

void OMIndexCardPane::PaintDropMarker(Drawing::Port& port, const Drawing::Rect& marker)
{
    const OMThemePenGuard pen(port, kThemeBrushDragHilite);
    port.PaintRect(marker);
}

std::string OMIndexCardPane::MenuItemText(SInt16 menu, UInt16 item) const
{
    const LWindow* window = GetWindow();
    MenuRef ref = window != nullptr ? window->FetchMenu(menu) : nullptr;
    // A missing window, a missing menu or item 0 gives an empty text, which the callers take as no
    // choice.
    return ref != nullptr && item > 0 ? OMCMenuItem(ref, item).GetText() : std::string();
}

bool OMIndexCardPane::ObeyCommand(CommandT command, void* parameter)
{
    SInt16 menu = 0;
    UInt16 item = 0;
    // A synthetic command carries a menu and an item number instead of a command of its own; the
    // test also fills in both.
    if (LCommander::IsSyntheticCommand(command, menu, item) && ObeyMenuChoice(menu, item))
        return true;
    if (command == kCmdPrint) {
        PrintCards();
        return true;
    }
    return OMScenePane::ObeyCommand(command, parameter);
}

bool OMIndexCardPane::ObeyMenuChoice(SInt16 menu, UInt16 item)
{
    if (menu != kCardsAcrossMenu && menu != kFontMenu && menu != kSizeMenu)
        return false;
    // A locked script's cards keep their settings.
    if (IsScriptLocked() || item == 0)
        return true;
    // The item's position is the number of cards across: the fourth item means four columns.
    if (menu == kCardsAcrossMenu) {
        SetCardsAcross(item);
        return true;
    }
    // A copy of the current font, of which one property is replaced, so a new size keeps the name
    // and a new name keeps the size.
    OBFontSpec font = GetFontSpec();
    const std::string text = MenuItemText(menu, item);
    if (menu == kFontMenu && !text.empty()) {
        font.SetName(text);
    } else if (const std::optional<std::int32_t> size = LeadingSize(text); menu == kSizeMenu && size) {
        font.SetSize(*size);
    } else {
        // An item such as "Other…" has no leading number; it counts as answered here but changes
        // nothing.
        return true;
    }
    SetCardFont(font);
    return true;
}

void OMIndexCardPane::SetCardFont(const OBFontSpec& font)
{
    SetFont(font);
    // The assignment writes into the document's own preferences, from which SetUpForScript later
    // reads the font.
    if (OBSPText* text = GetSPText())
        text->Data().Data().mIndexCardPrefs.GetCardFont() = font;
    ResizeCells();
    UpdateEditorFrame();
    // The Font and Size menus must move their check marks to the new choice.
    LCommander::SetUpdateCommandStatus(true);
    MarkDocumentModified();
}

void OMIndexCardPane::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                        std::string& name)
{
    // The target writes through to the caller's variables, so a helper that returns true has
    // already delivered the answer.
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    SInt16 menu = 0;
    UInt16 item = 0;
    if (LCommander::IsSyntheticCommand(command, menu, item) && MenuChoiceStatus(menu, item, target))
        return;
    if (PlainCommandStatus(command, target))
        return;
    OMScenePane::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void OMIndexCardPane::PrintCards()
{
    OBIndexCardPrinting& printing = OBIndexCardPrinting::Instance();
    // Without a printing that is ready the command does nothing, in step with the status that
    // PlainCommandStatus gives Print.
    if (!printing.CanPrint())
        return;
    std::vector<std::int32_t> selected;
    GetSelectedScenes(selected);
    printing.PrintCards(*this, selected, GetDisplayMode() == kScriptCards);
}

bool OMIndexCardPane::PlainCommandStatus(CommandT command, OBCommandUIObject& target)
{
    if (command == kCmdPrint) {
        target.SetEnabled(OBIndexCardPrinting::Instance().CanPrint());
        return true;
    }
    const bool locked = IsScriptLocked();
    // The first of these commands stays enabled even for a locked script; the second needs an
    // unlocked one.
    if (command == kCmdAlwaysOverCards || command == kCmdCardFontSize) {
        target.SetEnabled(command == kCmdAlwaysOverCards || !locked);
        return true;
    }
    if (IsAmong(command, kNeverOverCards)) {
        target.SetEnabled(false);
        return true;
    }
    return false;
}

bool OMIndexCardPane::MenuChoiceStatus(SInt16 menu, UInt16 item, OBCommandUIObject& target)
{
    const bool locked = IsScriptLocked();
    switch (menu) {
    case kCardsAcrossMenu:
        target.SetEnabled(!locked);
        // Item numbers equal column counts, as in ObeyMenuChoice, so they are compared directly.
        target.SetChecked(static_cast<std::int32_t>(item) == GetCardsAcross());
        return true;
    case kFontMenu:
        target.SetEnabled(!locked);
        if (item > 0)
            target.SetChecked(MenuItemText(menu, item) == GetFontSpec().GetName());
        return true;
    case kSizeMenu: {
        target.SetEnabled(!locked);
        const std::optional<std::int32_t> size = LeadingSize(MenuItemText(menu, item));
        // An item without a leading number is never checked, even when the current size is not in
        // the menu.
        target.SetChecked(size && *size == GetFontSpec().GetSize());
        // The outline marks sizes the current font really has. That depends on the font's name, so
        // the style is set again at each query.
        if (size) {
            const LWindow* window = GetWindow();
            MenuRef ref = window != nullptr ? window->FetchMenu(menu) : nullptr;
            if (ref != nullptr)
                SetItemStyle(ref, item, Drawing::Font::IsRealSize(GetFontSpec().GetName(), *size)
                                            ? kMenuItemStyleOutline
                                            : kMenuItemStylePlain);
        }
        return true;
    }
    default:
        return false;
    }
}
