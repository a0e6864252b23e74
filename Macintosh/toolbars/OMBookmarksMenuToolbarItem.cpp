/*
 * Fills the toolbar item's menu with the script's bookmarks. UpdateStatus finds the window's text
 * display, sets the control's enabled state by it and passes the display to RebuildMenu, which
 * collects the bookmarks and installs a newly made menu.
 */
#include "Macintosh/toolbars/OMBookmarksMenuToolbarItem.h"

#include "Common/script-pane/finders/OBParDataFinder.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "carbon-wrappers/OMCMenu.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"

namespace {

constexpr std::int32_t kNoBookmarksString = 372;

} // namespace

void OMBookmarksMenuToolbarItem::UpdateStatus(OMCCommandStateUpdater&, WindowRef window)
{
    auto* scriptWindow = dynamic_cast<OMSPWindow*>(LWindow::FetchWindowObject(window));
    OBTextDisplay* display = scriptWindow ? scriptWindow->GetTextDisplay() : nullptr;
    auto* controller = dynamic_cast<OMCMenuToolbarItemController*>(OMCToolbarItemControlController::Find(GetItemRef()));
    // The control may not exist; the menu is rebuilt even so.
    if (controller)
        controller->SetEnabled(display != nullptr);
    if (display)
        RebuildMenu(*display);
}

void OMBookmarksMenuToolbarItem::RebuildMenu(OBTextDisplay& display)
{
    OBParDataFinder finder;
    finder.Collect(OBParagraphMarkKind::Bookmark, display);
    MenuRef made = OMCNibManager::Instance().CreateMenuByName("Bookmarks Toolbar Item");
    // When the nib yields no menu, an empty one takes its place, so the entries below still have
    // somewhere to go.
    OMCMenu menu = made ? OMCMenu(made, true) : OMCMenu(MenuID{0}, MenuAttributes{0});
    // The items share one command, so the command alone does not tell which bookmark was picked.
    const auto& entries = finder.Entries();
    if (entries.empty()) {
        // Inserted after position 0, the note becomes item 1, the one disabled next.
        menu.InsertItemText(OBGetResString({"Ombrel", kNoBookmarksString}), 0, 0, 0);
        DisableMenuItem(menu.GetMenuRef(), 1);
    }
    // Each goes in at the top, so the menu ends in the bookmarks' order; a name shows as typed.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
        menu.InsertItemText(entry->mName, 0, kMenuItemAttrIgnoreMeta, static_cast<MenuCommand>(kCmdBookmarkItem));
    SetMenu(menu);
}
