/*
 * Builds the File and Print menus from fixed tables and later sets which items can be chosen.
 * SetTag marks items by name, and ApplyTags turns those marks into enabled states, so a new tag
 * has no effect on an item here until ApplyTags runs. Item serves both and throws for a name it
 * cannot find.
 */
#include "tagging/shell/Menu.h"

#include "platform/rbframework/RuntimeException.h"

#include <memory>
#include <string>

namespace {

struct ItemRow {
    const char* name;
    const char* caption;
    const char* key;
    bool autoEnable;
};

constexpr ItemRow kFileItems[] = {
    {"FileOpenOBX", "Open File...", "Cmd+O", true},
    {"FileSaveOBX", "Save", "Cmd+S", true},
    {"FileSaveAs", "Save As...", "Cmd+Shift+s", true},
    {"FileClose", "Close", "Cmd+W", false},
    {"UntitledMenu2", "-", "", false},
    {"FileImportTagFile", "Import Tag File...", "Cmd+I", true},
    {"UntitledSeparator", "-", "", true},
    {"PreferenceMenu", "Preferences...", "", false},
    {"FileExportToZAZ", "Export to Schedule...", "Cmd+E", false},
    {"FileQuit", "Quit", "Cmd+Q", true},
};

constexpr ItemRow kPrintItems[] = {
    {"PrintSceneReport", "Scene Report", "", false},
    {"PrintElementReport", "Element Report", "", false},
    {"AppleAbout", "About Quendar", "", false},
};

// Each name must match a row in the tables above, since ApplyTags looks it up through Item and
// would throw on a stray one.
constexpr const char* kTaggedItems[] = {"FileClose",   "FileExportToZAZ", "FileOpenOBX",        "FileImportTagFile",
                                        "FileSaveOBX", "FileSaveAs",      "PrintElementReport", "PrintSceneReport"};
constexpr const char* kAlwaysEnabled[] = {"PreferenceMenu", "FileQuit", "AppleAbout"};

// The row count is deduced from the array, so a table can grow without a number to keep in step.
template <std::size_t Count>
void AppendMenu(Menu& bar, const char* name, const char* caption, const ItemRow (&rows)[Count])
{
    auto menu = std::make_unique<MenuItem>(name, caption);
    menu->SetAutoEnable(false);
    bar.Append(std::move(menu));
    // The move above left the local pointer empty, so the menu is fetched back from the bar by
    // name before its items are added.
    MenuItem& found = bar.Item(name);
    for (const ItemRow& row : rows) {
        auto item = std::make_unique<MenuItem>(row.name, row.caption, row.key);
        item->SetAutoEnable(row.autoEnable);
        found.Append(std::move(item));
    }
}

} // namespace

Menu::Menu()
{
    Untitled1();
    Untitled2();
}

void Menu::Untitled1()
{
    AppendMenu(*this, "FileMenu", "&File", kFileItems);
}

void Menu::Untitled2()
{
    AppendMenu(*this, "PrintMenu", "Print", kPrintItems);
}

MenuItem& Menu::Item(std::string_view name)
{
    if (MenuItem* item = Find(name))
        return *item;
    throw RuntimeException("NilObjectException: no menu item " + std::string(name));
}

void Menu::SetTag(std::initializer_list<std::string_view> names, const char* tag)
{
    // An unknown name throws partway, with the names before it already tagged.
    for (std::string_view name : names)
        Item(name).SetTag(tag);
}

void Menu::ApplyTags()
{
    for (const char* name : kTaggedItems) {
        MenuItem& item = Item(name);
        // A tag other than kEnable disables the item. The tag itself is left in place and counts
        // again at the next call.
        item.SetEnabled(item.Tag() == kEnable);
    }
    for (const char* name : kAlwaysEnabled)
        Item(name).SetEnabled(true);
}
