/*
 * Turns menu choices and style command numbers into changes of font, size, face and alignment
 * while the style switch is on, and hands what it does not take to the base class. Commands come
 * in two kinds: synthetic ones, which carry a menu and an item, and plain numbers. ObeyCommand
 * tries ObeyStyleCommand first and, when that took the command, brings the text back to its
 * origin.
 */
#include "Macintosh/controls/OMTextEdit.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Macintosh/questions/OMRunValueDialog.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/framework/LWindow.h"

#include <cctype>
#include <optional>

namespace {

constexpr std::int32_t kOtherSizeLabel = 447;
constexpr std::int32_t kFirstSceneFontCommand = 5000;
constexpr std::int32_t kLastSceneFontCommand = 5003;

bool IsStyleCommand(CommandT command)
{
    return (command >= kCmdPlain && command <= kCmdUnderline) || (command >= kCmdAlignLeft && command <= kCmdAlignRight) ||
           command == kCmdOtherSize || (command >= kFirstSceneFontCommand && command <= kLastSceneFontCommand);
}

// The number a size item begins with.
std::optional<int> ItemSize(const std::string& text)
{
    int size = 0;
    std::size_t digits = 0;
    // Stopping once the number reaches 1000 keeps it from overflowing: "12 pt" gives 12, "12345"
    // stops at 1234, and "Other" or "0" gives nothing.
    while (digits < text.size() && std::isdigit(static_cast<unsigned char>(text[digits])) && size < 1000)
        size = size * 10 + (text[digits++] - '0');
    return digits > 0 && size > 0 ? std::optional<int>(size) : std::nullopt;
}

} // namespace

OMTextEdit::OMTextEdit(LStream& stream) : LTextEditView(stream)
{
}

void OMTextEdit::FinishCreateSelf()
{
    LTextEditView::FinishCreateSelf();
    // Creation ends with the switch off, so SetStyleCommands(true) has an effect only after this
    // has run.
    mStyleCommands = false;
    // The traits are applied to a throwaway port of one pixel, as only the returned result is
    // wanted.
    Drawing::ImagePort scratch(1, 1);
    mTextTraits = UTextTraits::SetPortTextTraits(GetTextTraitsID(), scratch);
}

void OMTextEdit::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    SInt16 menu = 0;
    UInt16 item = 0;
    const bool menuChoice = LCommander::IsSyntheticCommand(command, menu, item);
    if (mStyleCommands && ((menuChoice && (menu == kFontMenu || menu == kSizeMenu)) || (!menuChoice && IsStyleCommand(command)))) {
        // The mark and the name stay as the caller passed them.
        enabled = true;
        return;
    }
    LTextEditView::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool OMTextEdit::ObeyCommand(CommandT command, void* parameter)
{
    const bool handled = mStyleCommands && ObeyStyleCommand(command);
    if (!handled)
        return LTextEditView::ObeyCommand(command, parameter);
    ResetScroll();
    return true;
}

bool OMTextEdit::ObeyStyleCommand(CommandT command)
{
    SInt16 menu = 0;
    UInt16 item = 0;
    if (LCommander::IsSyntheticCommand(command, menu, item)) {
        if (menu == kFontMenu) {
            // An item without text changes nothing, yet the command counts as taken and does not
            // go on to the base class.
            if (const std::string family = MenuItemText(menu, item); !family.empty())
                SetFontFamily(family);
            return true;
        }
        if (menu == kSizeMenu) {
            if (const std::optional<int> size = ItemSize(MenuItemText(menu, item)))
                SetFontSize(*size);
            return true;
        }
        return false;
    }
    switch (command) {
    case kCmdOtherSize: AskOtherSize(); return true;
    case kCmdPlain: SetFace(0); return true;
    case kCmdBold: ToggleFace(Drawing::kBoldFace); return true;
    case kCmdItalic: ToggleFace(Drawing::kItalicFace); return true;
    case kCmdUnderline: ToggleFace(Drawing::kUnderlineFace); return true;
    case kCmdAlignLeft: SetAlignment(Drawing::TextJustification::Left); return true;
    case kCmdAlignCenter: SetAlignment(Drawing::TextJustification::Center); return true;
    case kCmdAlignRight: SetAlignment(Drawing::TextJustification::Right); return true;
    default: return false;
    }
}

void OMTextEdit::AskOtherSize()
{
    // The dialog starts from the current size. If it returns false, or the number lies outside 1
    // to 119, the font keeps its size: 119 is taken, 120 is not.
    std::int32_t size = GetFontSize();
    if (OMRunValueDialog({}, OBGetResString({"Additional Strings", kOtherSizeLabel}), size) && size >= kSmallestSize &&
        size <= kLargestSize)
        SetFontSize(size);
}

std::string OMTextEdit::MenuItemText(SInt16 menu, UInt16 item) const
{
    const LWindow* window = GetWindow();
    MenuRef ref = window != nullptr ? window->FetchMenu(menu) : nullptr;
    // Menu items count from 1, so item 0 gives an empty string, as do a missing window and a
    // missing menu.
    return ref != nullptr && item > 0 ? OMCMenuItem(ref, item).GetText() : std::string();
}

void OMTextEdit::KeyHandled(unsigned char character, bool handled)
{
    // Enter, Return and Escape that the field took leave the text where they put it.
    if (handled && (character == 3 || character == 13 || character == 27))
        return;
    ResetScroll();
}

void OMTextEdit::ResetScroll()
{
    const Drawing::Point position = GetScrollPosition();
    // At the origin already, nothing is scrolled, so this can be called after each key or resize.
    if (position.h != 0 || position.v != 0)
        ScrollTo({0, 0});
}
