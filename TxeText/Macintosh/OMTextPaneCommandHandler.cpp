/*
 * Turns command numbers and menu items into calls on an OBTxeCmdHandler made afresh for the pane's
 * current text. A status query passes through the menu items, the selection commands, the lock
 * filter and then the format commands, and the first stage that answers ends it. Execution takes
 * synthetic commands first, which carry a menu and an item number, then the highlight commands,
 * then the numbered format commands. Both paths use the same range tests and conversions, so what
 * an item shows and what it does stay in agreement. The last highlight colour is the one thing
 * remembered between calls.
 */
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"

#include "Core/Common/base/OBCommand.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/values/OBParagraphSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/base/OMApp.h"
#include "Core/Macintosh/base/OMCarbonUtils.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/base/OMMenuFunctions.h"
#include "TxeText/Common/commands/OBTxeCmdHandler.h"
#include "TxeText/Common/commands/OBTxeCommand.h"
#include "TxeText/Common/commands/OBTxeCommandFactory.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <optional>
#include <utility>

namespace {

// Commands whose items this pane keeps enabled while others carry them out.
constexpr std::array<CommandT, 3> kCommandsEnabledForOthers{kCmdSceneFont, kCmdCardFontSize, kCmdStyles};

// The highlighter pens, each applying its own colour.
constexpr std::array<CommandT, 13> kHighlighterPens{
    FourCC("HtBb"), FourCC("HtBg"), FourCC("HtBl"), FourCC("HtBo"), FourCC("HtBp"), FourCC("HtBy"), FourCC("HtGn"),
    FourCC("HtGy"), FourCC("HtNo"), FourCC("HtOr"), FourCC("HtPr"), FourCC("HtRd"), FourCC("HtYe"),
};

// 16.16 fixed line spacings.
constexpr std::int32_t kOneAndAHalfSpacing = 0x18000;
// The high 16 bits hold whole lines and the low 16 the fraction: 0x18000 / 0x10000 is 1.5 and
// 0x20000 / 0x10000 is 2.
constexpr std::int32_t kDoubleSpacing = 0x20000;

// Leading of the first leading command; the others follow one point apart.
constexpr std::int32_t kFirstLeading = -2;

// Styles occupy two inclusive ranges of numbers; a style numbered outside both would be taken for
// no style by the status and obey paths alike.
bool IsStyleCommand(CommandT command)
{
    return (command >= kCmdPlain && command <= kCmdUnderline) || (command >= kCmdFirstStyle && command <= kCmdLastStyle);
}

bool IsAlignmentCommand(CommandT command)
{
    return command >= kCmdAlignLeft && command <= kCmdAlignFull;
}

// Holds only for commands that IsAlignmentCommand accepts. The enumerators must run in the order
// of the command numbers, since kCmdAlignLeft becomes value 0, the next command value 1, and so
// on.
OBAlignment AlignmentOfCommand(CommandT command)
{
    return static_cast<OBAlignment>(command - kCmdAlignLeft);
}

bool IsSpacingCommand(CommandT command)
{
    return command == kCmdSingleSpace || command == kCmdDoubleSpace || command == kCmdOneAndAHalfSpace;
}

// Single spacing comes out as 0, and so would a command of another kind, so callers test
// IsSpacingCommand first.
std::int32_t SpacingOfCommand(CommandT command)
{
    if (command == kCmdOneAndAHalfSpace)
        return kOneAndAHalfSpacing;
    return command == kCmdDoubleSpace ? kDoubleSpacing : 0;
}

bool IsLeadingCommand(CommandT command)
{
    return command >= kCmdFirstLeading && command <= kCmdLastLeading;
}

// The first leading command gives -2, the third gives -2 + 2 = 0 and the fourth gives 1.
std::int32_t LeadingOfCommand(CommandT command)
{
    return kFirstLeading + (command - kCmdFirstLeading);
}

template <std::size_t N> bool IsAmong(const std::array<CommandT, N>& commands, CommandT command)
{
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

// Format commands a locked text disables.
bool IsLockedCommand(CommandT command)
{
    return IsStyleCommand(command) || IsAlignmentCommand(command) || IsSpacingCommand(command) ||
           command == kCmdPageBreak || command == kCmdOtherSize || command == kCmdOtherSpaceBefore ||
           IsAmong(kCommandsEnabledForOthers, command) || command == kCmdChooseFont;
}

// The number an item's text begins with, or nothing when it begins with no digit ("Other…").
std::optional<std::int32_t> LeadingNumber(const std::string& text)
{
    // The cast matters for bytes above 127: where char is signed they would reach isdigit as
    // negative values, for which it is undefined. Only the first byte is tested, so a text that
    // starts with a minus sign gives nothing too.
    if (text.empty() || !std::isdigit(static_cast<unsigned char>(text.front())))
        return std::nullopt;
    return OBStringUtil::StringToInt(text);
}

std::string ItemText(MenuRef menu, MenuItemIndex item)
{
    return OMCMenuItem(menu, item).GetText();
}

void SetEnabled(OBCommandUIObject& target)
{
    target.SetEnabled(true);
}

} // namespace

OMTextPaneCommandHandler::OMTextPaneCommandHandler(OMTxeTextPP& pane) : mPane(pane) {}

OBTxeText* OMTextPaneCommandHandler::Text() const
{
    return mPane.Text();
}

bool OMTextPaneCommandHandler::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                                 std::string& name)
{
    OBTxeText* text = Text();
    if (!text)
        return false;
    OBTxeCmdHandler handler(*text);
    // The target is built around the caller's output references, so the stages below report
    // through it and need not know the framework's parameters.
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    MenuID menuID = 0;
    MenuItemIndex item = 0;
    // A menu that MenuItemStatus declines goes on to the later stages; the items of the scaling
    // menu reach SelectionCommandStatus this way.
    if (LCommander::IsSyntheticCommand(command, menuID, item) && MenuItemStatus(handler, menuID, item, target))
        return true;
    if (SelectionCommandStatus(handler, command, target))
        return true;
    // A command the lock does not cover makes this false and goes on to its ordinary format
    // status.
    if (text->IsLocked() && LockedTextStatus(handler, command, target))
        return true;
    return FormatCommandStatus(handler, command, target);
}

bool OMTextPaneCommandHandler::MenuItemStatus(OBTxeCmdHandler& handler, MenuID menuID, MenuItemIndex item,
                                              OBCommandUIObject& target) const
{
    MenuRef menu = MenuOfItem(menuID);
    switch (menuID) {
    case OBFormatMenu::kFonts:
        // Item 0 has no text to look up, so it takes only an enabled state, from the lock. A
        // numbered item is identified by its text, which needs the menu.
        if (item == 0)
            target.SetEnabled(!handler.Text().IsLocked());
        else if (menu)
            handler.FontNameStatus(ItemText(menu, item), target);
        return true;
    case OBFormatMenu::kSizes:
        SizeItemStatus(handler, menu, item, target);
        return true;
    case OBFormatMenu::kSpaceBefore:
        // Enabling comes first so that an item without a number stays available; for a numbered
        // item SpaceBeforeStatus then has the last word.
        SetEnabled(target);
        if (const std::optional<std::int32_t> lines = menu ? LeadingNumber(ItemText(menu, item)) : std::nullopt)
            handler.SpaceBeforeStatus(*lines, target);
        return true;
    case OBFormatMenu::kTextColors:
    case OBFormatMenu::kHighlightColors:
        ColorItemStatus(handler, menu, item, target);
        return true;
    default:
        return false;
    }
}

void OMTextPaneCommandHandler::SizeItemStatus(OBTxeCmdHandler& handler, MenuRef menu, MenuItemIndex item,
                                              OBCommandUIObject& target) const
{
    // Set before the text is examined, so an item without a number, or one whose menu is not
    // found, is still enabled.
    SetEnabled(target);
    const std::optional<std::int32_t> size = menu && item > 0 ? LeadingNumber(ItemText(menu, item)) : std::nullopt;
    if (!size) {
        // An item such as "Other…" stands for no one size, so a check mark left on it is cleared.
        if (item > 0)
            target.SetChecked(false);
        return;
    }
    handler.FontSizeStatus(*size, target);
    // The menu is known to exist here, since a size was read from it. Both styles are set
    // explicitly so that an outline left from an earlier font goes away when the selection's font
    // has no such real size.
    const bool real = Drawing::Font::IsRealSize(handler.SelectionFont().GetName(), *size);
    SetItemStyle(menu, item, real ? kMenuItemStyleOutline : kMenuItemStylePlain);
}

void OMTextPaneCommandHandler::ColorItemStatus(OBTxeCmdHandler& handler, MenuRef menu, MenuItemIndex item,
                                               OBCommandUIObject& target) const
{
    SetEnabled(target);
    if (!menu || item == 0)
        return;
    const bool highlight = GetMenuID(menu) == OBFormatMenu::kHighlightColors;
    // The custom item is the last one in the menu, so its number equals the item count; adding an
    // item after it would break this test.
    const MenuItemIndex customItem = CountMenuItems(menu);
    if (item != customItem) {
        // Items beyond the standard colours name none.
        const OBColor color = item <= 16 ? OMStandardColor(item - 1U) : OMNoColor();
        // Items count from 1 and standard colours from 0: item 1 asks about colour 0 and item 16
        // about colour 15.
        highlight ? handler.HighlightColorStatus(color, target) : handler.TextColorStatus(color, target);
        return;
    }
    const OBFontDesc font = handler.SelectionFont();
    const int listed = OMIndexOfColor(highlight ? font.GetBackgroundColor() : font.GetTextColor());
    // The custom item is marked when no listed item stands for the selection's colour. With 17
    // items, the 16 before the custom one cover indexes 0 to 15, so index 15 leaves it unmarked
    // while 16 or a negative index marks it.
    target.SetMarked(listed < 0 || listed >= customItem - 1);
}

bool OMTextPaneCommandHandler::SelectionCommandStatus(OBTxeCmdHandler& handler, CommandT command,
                                                      OBCommandUIObject& target)
{
    MenuID menuID = 0;
    MenuItemIndex item = 0;
    if (LCommander::IsSyntheticCommand(command, menuID, item) && menuID == OBFormatMenu::kScaling)
        SetEnabled(target);
    else if (command == kCmdUseSelectionForFind)
        handler.HasSelectionStatus(target);
    else if (command == kCmdBold)
        handler.StyleStatus(StyleBitOfCommand(command), target);
    else if (command == kCmdChangeCase)
        handler.ChangeCaseStatus(target);
    else if (command == kCmdHighlight)
        SetEnabled(target);
    else
        return false;
    return true;
}

bool OMTextPaneCommandHandler::LockedTextStatus(OBTxeCmdHandler& handler, CommandT command, OBCommandUIObject& target)
{
    if (command == kCmdShowInvisibles)
        return FormatCommandStatus(handler, command, target);
    // False here means the lock has no say, and FindCommandStatus goes on to FormatCommandStatus.
    if (!IsLockedCommand(command))
        return false;
    target.SetEnabled(false);
    return true;
}

bool OMTextPaneCommandHandler::FormatCommandStatus(OBTxeCmdHandler& handler, CommandT command,
                                                   OBCommandUIObject& target)
{
    // These branches run parallel to ObeyFormatCommand, so a new command needs a branch in both.
    // The change-case command is the exception: its status comes from SelectionCommandStatus.
    if (IsStyleCommand(command))
        handler.StyleStatus(StyleBitOfCommand(command), target);
    else if (IsAlignmentCommand(command))
        handler.AlignmentStatus(AlignmentOfCommand(command), target);
    else if (IsSpacingCommand(command))
        handler.SpacingStatus(SpacingOfCommand(command), target);
    else if (IsLeadingCommand(command))
        handler.LeadingStatus(LeadingOfCommand(command), target);
    else if (command == kCmdShowInvisibles)
        handler.InvisiblesStatus(target);
    else if (command == kCmdPageBreak)
        handler.PageBreakStatus(target);
    else if (command == kCmdChooseFont)
        handler.UnlockedStatus(target);
    else if (command == kCmdOtherSize || command == kCmdOtherSpaceBefore || IsAmong(kCommandsEnabledForOthers, command))
        SetEnabled(target);
    else
        return false;
    return true;
}

bool OMTextPaneCommandHandler::ObeyCommand(CommandT command, void* /*parameter*/)
{
    OBTxeText* text = Text();
    if (!text)
        return false;
    MenuID menuID = 0;
    MenuItemIndex item = 0;
    // The answer for a synthetic command is final: when ObeyMenuItem declines, the number is not
    // tried as a format command.
    if (LCommander::IsSyntheticCommand(command, menuID, item))
        return ObeyMenuItem(*text, menuID, item);
    if (command == kCmdHighlight) {
        // The application's colour, which the highlighter toolbar item shows, when there is an application.
        ApplyHighlightColor(OMApp::GetInstance() ? OMHighlightColor(kCmdHighlight) : mCustomHighlightColor);
        return true;
    }
    if (IsAmong(kHighlighterPens, command)) {
        // The pen's command number itself is the key to its colour. Applying it also makes that
        // colour the remembered custom highlight.
        ApplyHighlightColor(OMHighlightColor(static_cast<std::uint32_t>(command)));
        return true;
    }
    if (command == kCmdCustomHighlight) {
        // Counts as obeyed even when the user cancels the colour picker, so the command goes no
        // further up the chain.
        ChooseHighlightColor();
        return true;
    }
    OBTxeCmdHandler handler(*text);
    return ObeyFormatCommand(handler, command);
}

bool OMTextPaneCommandHandler::ObeyMenuItem(OBTxeText& text, MenuID menuID, MenuItemIndex item)
{
    MenuRef menu = MenuOfItem(menuID);
    if (!menu || item == 0)
        return false;
    // The command is chosen by menu number and item text, not by item position, so reordering a
    // menu's items leaves their effect alone but rewording them may not.
    const std::shared_ptr<OBCommandImp> command =
        OBTxeCommandFactory::Instance()->MakeCommand(menuID, &text, ItemText(menu, item));
    return command->Execute();
}

bool OMTextPaneCommandHandler::ObeyFormatCommand(OBTxeCmdHandler& handler, CommandT command)
{
    // True means the command was recognised, not that the text changed; the handler's calls report
    // nothing back here.
    if (IsStyleCommand(command))
        handler.ToggleStyle(StyleBitOfCommand(command));
    else if (IsAlignmentCommand(command))
        handler.SetAlignment(AlignmentOfCommand(command));
    else if (IsSpacingCommand(command))
        handler.SetSpacing(SpacingOfCommand(command));
    else if (IsLeadingCommand(command))
        handler.SetLeading(LeadingOfCommand(command));
    else if (command == kCmdShowInvisibles)
        handler.ToggleInvisibles();
    else if (command == kCmdPageBreak)
        handler.TogglePageBreak();
    else if (command == kCmdOtherSize)
        handler.AskFontSize();
    else if (command == kCmdOtherSpaceBefore)
        handler.AskSpaceBefore();
    else if (command == kCmdChooseFont)
        handler.ChooseFont();
    else if (command == kCmdChangeCase)
        handler.ChangeCase();
    else
        return false;
    return true;
}

void OMTextPaneCommandHandler::ApplyHighlightColor(const OBColor& color)
{
    // The colour is remembered here and in the application before the text changes, so the next
    // highlight command repeats it. The calls that lead here start in ObeyCommand, which has
    // already found a text.
    mCustomHighlightColor = color;
    if (OMApp* app = OMApp::GetInstance())
        app->SetHighlightColor(color);
    OBHiliteColorMenuCommand(Text(), color).Execute();
}

void OMTextPaneCommandHandler::ChooseHighlightColor()
{
    // The picker opens on the last colour and edits a copy, so cancelling leaves the remembered
    // colour as it was.
    OBColor color = mCustomHighlightColor;
    if (OMPickColor(color))
        ApplyHighlightColor(color);
}

MenuRef OMTextPaneCommandHandler::MenuOfItem(MenuID menuID) const
{
    const LWindow* window = mPane.GetWindow();
    // With no window the result is null: status queries then skip looking up item texts, and
    // ObeyMenuItem declines.
    return window ? window->FetchMenu(menuID) : nullptr;
}
