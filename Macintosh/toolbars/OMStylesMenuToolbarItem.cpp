/*
 * Keeps the styles item's menu checks and icon in step with the text styles in force. UpdateStatus
 * is the way in: it enables or disables the control from the state of kCmdStyles and, only while
 * that is enabled, has UpdateIcon refresh the menu and the picture. One table of commands and
 * letters drives the command test, the checks and the icon name, so a style added there reaches
 * all three.
 */
#include "Macintosh/toolbars/OMStylesMenuToolbarItem.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"

#include <algorithm>
#include <array>

namespace {

struct StyleLetter {
    UInt32 command;
    char checked;
    char unchecked;
};

// The order of the rows is the order of the letters in the icon's file name, so moving or adding a
// row calls for image files named to match.
constexpr std::array<StyleLetter, 5> kStyleLetters{{{kCmdBold, 'B', 'N'},
                                                    {kCmdItalic, 'I', 'N'},
                                                    {kCmdUnderline, 'U', 'N'},
                                                    {kCmdStrikethrough, 'S', 'N'},
                                                    {kCmdAllCaps, 'U', 'L'}}};

} // namespace

bool OMStylesMenuToolbarItem::HandlesCommand(UInt32 command) const
{
    return command == kCmdStyles ||
           std::any_of(kStyleLetters.begin(), kStyleLetters.end(), [command](const StyleLetter& style) { return style.command == command; });
}

void OMStylesMenuToolbarItem::UpdateStatus(OMCCommandStateUpdater& source, WindowRef)
{
    const OMCCommandStatus status = source.GetCommandStatus(kCmdStyles);
    auto* controller = dynamic_cast<OMCMenuToolbarItemController*>(OMCToolbarItemControlController::Find(GetItemRef()));
    if (controller)
        controller->SetEnabled(status.enabled);
    if (status.enabled)
        UpdateIcon(source);
}

std::string OMStylesMenuToolbarItem::IconName(OMCCommandStateUpdater& source)
{
    std::string name = "style";
    // With bold and underline checked and the rest not, the letters are B, N, U, N and L, and the
    // name is "styleBNUNL.png".
    for (const StyleLetter& style : kStyleLetters)
        name += source.GetCommandStatus(style.command).checked ? style.checked : style.unchecked;
    return name + ".png";
}

void OMStylesMenuToolbarItem::UpdateIcon(OMCCommandStateUpdater& source)
{
    if (MenuRef menuRef = CopyMenu()) {
        OMCMenu menu(menuRef, true);
        for (const StyleLetter& style : kStyleLetters)
            for (MenuItemIndex index = 1; index <= menu.CountItems(); ++index)
                if (OMCMenuItem item(menu, index); item.GetCommandID() == style.command)
                    item.SetChecked(source.GetCommandStatus(style.command).checked);
        SetMenu(menu);
    }
    const OMCImage image(IconName(source), CFBundleGetMainBundle());
    // When no image of that name loads, the old icon stays, although the menu's checks are already
    // up to date.
    if (!image.GetCGImage())
        return;
    SetImage(image.GetCGImage());
    auto* controller = OMCToolbarItemControlController::Find(GetItemRef());
    if (auto* view = dynamic_cast<OMCImageView*>(controller ? controller->GetControl() : nullptr))
        view->SetImage(image.GetCGImage());
}
