/*
 * Builds the toolbars, sets up their items from the tables and keeps one arrangement per toolbar
 * identifier. CreateToolbar fills a new toolbar from the stored arrangement; CreateItemImp picks
 * the class for an identifier, and ConfigureItem gives the item its label, images, command and
 * help. A user's change comes in through ItemsChanged or Customize and goes on to Synchronize,
 * which stores it and hands it to the other open toolbars of that identifier. These paths share
 * the flag sSynchronizing: code that sets items must hold it, or the announced change would start
 * another Synchronize.
 */
#include "Macintosh/toolbars/OMToolbarFactory.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/strings/OBStringResList.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/toolbars/OMBookmarksMenuToolbarItem.h"
#include "Macintosh/toolbars/OMHighlighterMenuToolbarItem.h"
#include "Macintosh/toolbars/OMStylesMenuToolbarItem.h"
#include "Macintosh/toolbars/OMToolbarItemTables.h"
#include "carbon-wrappers/OMCImage.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCSegmentedToolbarItem.h"
#include "carbon-wrappers/OMCToolbarImageRegistry.h"
#include "carbon-wrappers/OMCToolbarItemControlController.h"
#include "platform/toolbox/SegmentedViews.h"

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

namespace {

using namespace OMToolbarItems;

// Set while one toolbar's arrangement is being given to the others: setting their items announces changes again.
bool sSynchronizing = false;

// Holds the flag for a scope and then puts back the earlier value rather than false, so the end of
// an inner scope does not lift the guard of an outer one.
class StSynchronizing {
public:
    StSynchronizing() : mWas(std::exchange(sSynchronizing, true)) {}
    ~StSynchronizing() { sSynchronizing = mWas; }
    StSynchronizing(const StSynchronizing&) = delete;
    StSynchronizing& operator=(const StSynchronizing&) = delete;

private:
    bool mWas;
};

// The "Toolbar" strings table of the resources: "key<TAB>text" entries.
std::map<std::string, std::string> ReadHelpTable()
{
    // Declared outside the try block, so entries read before an exception are kept.
    std::map<std::string, std::string> table;
    try {
        const OBFile file(OBDirectory(OBDirectoryFactory::Get().GetResourcesFolder()), "Toolbar.strings");
        const std::unique_ptr<OBStringResList> list = OBStringResList::ReadFile(file);
        for (std::int32_t index = 0; index < list->GetCount(); ++index) {
            const std::string& entry = list->GetEntry(index);
            // Splits at the first tab, so the text may hold further tabs. An entry without a tab
            // is skipped, and for a repeated key the first entry stays, since emplace does not
            // overwrite.
            if (const std::size_t tab = entry.find('\t'); tab != std::string::npos)
                table.emplace(entry.substr(0, tab), entry.substr(tab + 1));
        }
    } catch (const OBException&) {
        // Without the table each item's help is its key.
    }
    return table;
}

void SetHelpTag(OMCToolbarItemWrapper& item, const char* key)
{
    // Read once, when the first help tag is set, and kept for the rest of the run.
    static const std::map<std::string, std::string> kTable = ReadHelpTable();
    const auto found = kTable.find(key);
    const OMCString text(found != kTable.end() ? found->second : std::string(key));
    item.SetHelpText(text.Get(), nullptr);
}

CGImageRef RetainedImage(const char* name)
{
    const OMCImage image(name, CFBundleGetMainBundle());
    // The extra count keeps the image alive beyond the local wrapper, and the caller must release
    // it; a null image passes through as null.
    return CGImageRetain(image.GetCGImage());
}

// The result points into the table's own storage, which must outlast it. A temporary span will do
// as the argument, because the array behind it lives on.
template <class Table>
const auto* FindByName(const Table& table, const std::string& name)
{
    const auto found = std::find_if(std::begin(table), std::end(table), [&name](const auto& entry) { return name == entry.name; });
    return found != std::end(table) ? &*found : nullptr;
}

// "com.ombrel.toolbar.save" gives "save"; an identifier without the prefix gives an empty string,
// which matches no row of the tables.
std::string ShortNameOf(const std::string& identifier)
{
    const std::string prefix = kPrefix;
    return identifier.starts_with(prefix) ? identifier.substr(prefix.size()) : std::string();
}

void SetUpCommandItem(OMCToolbarItemWrapper& item, const char* label, const char* image, UInt32 command, const char* help)
{
    const OMCImage picture(image, CFBundleGetMainBundle());
    item.Configure(label, picture.GetCGImage(), command);
    SetHelpTag(item, help);
}

void SetUpSegmentedItem(OMCToolbarItemWrapper& item, const SegmentedItem& entry)
{
    if (std::string(entry.name) == "scriptnote")
        item.SetCommandID(static_cast<MenuCommand>(kCmdInsertScriptNote));
    SInt32 version = 0;
    // Gestalt packs the version in hexadecimal digits: 0x1049 (10.4.9) fails the test and 0x1050
    // (10.5) passes, so selected images are used from 10.5 on. A failed call counts as an older
    // system.
    const bool selectedImages = Gestalt(gestaltSystemVersion, &version) == noErr && version > 0x104F;
    std::vector<OMCToolbarSegment> segments;
    // Momentary segments have a null selectedImage in the table; testing radio first turns that
    // into an empty string, so the null is not passed on.
    for (const Segment& segment : entry.segments)
        segments.emplace_back(segment.label, segment.command, segment.image,
                              segment.radio ? kHISegmentBehaviorRadio : kHISegmentBehaviorMomentary,
                              segment.radio && selectedImages ? segment.selectedImage : "");
    // The item's destruction deletes its controller.
    new OMCToolbarItemSegmentController(item.GetItemRef(), std::move(segments));
    item.SetLabel(entry.label);
    SetHelpTag(item, entry.helpKey);
}

void SetUpMenuItem(OMCToolbarItemWrapper& item, const MenuItem& entry)
{
    CGImageRef image = RetainedImage(entry.image);
    CGImageRef disabled = RetainedImage(entry.disabledImage);
    item.SetLabel(entry.label);
    item.SetCommandID(entry.command);
    item.SetImage(image);
    SetHelpTag(item, entry.helpKey);
    // A null menu name, as in the bookmarks row, gives the controller no menu, and there is then
    // nothing to release below.
    MenuRef menu = entry.menu ? OMCNibManager::Instance().CreateMenuByName(entry.menu) : nullptr;
    // The item's destruction deletes its controller, which holds its own counts of the images and the menu.
    new OMCMenuToolbarItemController(item.GetItemRef(), image, disabled, entry.clickSendsCommand, menu);
    if (menu)
        ReleaseMenu(menu);
    CGImageRelease(image);
    CGImageRelease(disabled);
}

void AppendTo(CFMutableArrayRef array, const std::vector<std::string>& identifiers)
{
    for (const std::string& identifier : identifiers) {
        // The array must keep a count of its own on each value, because this one is given up
        // straight after the append.
        const CFStringRef text = OMCUtil::CreateCFString(identifier);
        CFArrayAppendValue(array, text);
        CFRelease(text);
    }
}

std::vector<std::string> SplitLines(const std::string& stored)
{
    std::vector<std::string> identifiers;
    std::istringstream lines(stored);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty())
            identifiers.push_back(line);
    return identifiers;
}

std::string JoinedLines(const std::vector<std::string>& identifiers)
{
    std::string joined;
    // The last identifier gets its newline too: two items a and b are stored as "a\nb\n", which
    // SplitLines turns back into the same two.
    for (const std::string& identifier : identifiers)
        joined += identifier + "\n";
    return joined;
}

std::vector<OMCToolbar*> OpenToolbarsNamed(const std::string& identifier)
{
    std::vector<OMCToolbar*> toolbars;
    for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window)) {
        // The cast gives null for windows of other kinds, which are passed over just like document
        // windows without a toolbar.
        auto* documentWindow = dynamic_cast<OMDocumentWindow*>(LWindow::FetchWindowObject(window));
        if (OMCToolbar* toolbar = documentWindow ? documentWindow->GetToolbar() : nullptr; toolbar && toolbar->GetIdentifier() == identifier)
            toolbars.push_back(toolbar);
    }
    return toolbars;
}

} // namespace

// The program's items are recognised by short name and the system's by full identifier, as their
// short name is empty. Whatever no branch claims, such as the CommandItems rows and the system's
// print item, becomes a plain command item, so a new row there needs no branch here.
OMCToolbarItemImp* OMToolbarFactory::CreateItemImp(OMCToolbar&, CFStringRef identifier, HIToolbarItemRef item)
{
    const std::string full = OMCUtil::ToStdString(identifier);
    const std::string name = ShortNameOf(full);
    if (FindByName(SegmentedItems(), name))
        return new OMCSegmentedToolbarItem(item);
    if (FindByName(ToggleItems(), name))
        return new OMCToolbarToggleItem(item, "Toggle");
    if (full == kSeparator)
        return new OMCCommandToolbarItem(item, "Separator");
    if (full == kSpace)
        return new OMCCommandToolbarItem(item, "Space");
    if (full == kFlexibleSpace)
        return new OMCCommandToolbarItem(item, "Flexible Space");
    if (name == "styles")
        return new OMStylesMenuToolbarItem(item);
    // The table row and the allowed list spell this name with the same three o's; all of them must
    // change together or the item is no longer recognised.
    if (name == "boookmarks.list")
        return new OMBookmarksMenuToolbarItem(item);
    if (name == "highlighter")
        return new OMHighlighterMenuToolbarItem(item);
    return new OMCCommandToolbarItem(item, "Command");
}

bool OMToolbarFactory::ConfigureItem(OMCToolbarItemWrapper& item)
{
    const std::string name = ShortNameOf(item.GetIdentifier());
    if (const CommandItem* entry = FindByName(CommandItems(), name)) {
        SetUpCommandItem(item, entry->label, entry->image, entry->command, entry->helpKey);
    } else if (const ToggleItem* toggle = FindByName(ToggleItems(), name)) {
        SetUpCommandItem(item, toggle->label, toggle->image, toggle->command, toggle->helpKey);
        OMCToolbarImageRegistry::Register(item.GetItemRef(), toggle->image, toggle->selectedImage);
    } else if (const SegmentedItem* segmented = FindByName(SegmentedItems(), name)) {
        SetUpSegmentedItem(item, *segmented);
    } else if (const MenuItem* menu = FindByName(MenuItems(), name)) {
        SetUpMenuItem(item, *menu);
    } else {
        // Reached when no table has the name, as for the system's items, whose short name is
        // empty.
        return false;
    }
    return true;
}

void OMToolbarFactory::GetDefaultIdentifiers(CFMutableArrayRef identifiers)
{
    AppendTo(identifiers, DefaultItems());
}

void OMToolbarFactory::GetAllowedIdentifiers(CFMutableArrayRef identifiers)
{
    AppendTo(identifiers, AllowedItems());
}

OMCToolbar* OMToolbarFactory::CreateToolbar(CFStringRef identifier)
{
    const std::string name = OMCUtil::ToStdString(identifier);
    auto* toolbar = new OMCToolbar(name, kHIToolbarIsConfigurable | kHIToolbarAutoSavesConfig, *this);
    toolbar->InstallHandler();
    // Without the guard, filling the new toolbar would count as a user's change and be stored and
    // pushed to the other open toolbars.
    const StSynchronizing filling;
    toolbar->SetItems(StoredItems(name));
    return toolbar;
}

std::vector<std::string> OMToolbarFactory::Cleaned(const std::vector<std::string>& identifiers) const
{
    const std::vector<std::string> allowed = AllowedItems();
    std::vector<std::string> kept;
    std::set<std::string> seen;
    for (const std::string& identifier : identifiers) {
        if (std::find(allowed.begin(), allowed.end(), identifier) == allowed.end())
            continue;
        // Relies on insert reporting whether the identifier is new. With all of them allowed,
        // save, space, space, save comes out as save, space, space.
        if (IsSpacer(identifier) || seen.insert(identifier).second)
            kept.push_back(identifier);
    }
    return kept;
}

std::vector<std::string> OMToolbarFactory::StoredItems(const std::string& toolbarIdentifier) const
{
    std::string stored;
    OBPreference().GetString(toolbarIdentifier + kItemsKeySuffix, stored);
    std::vector<std::string> items = Cleaned(SplitLines(stored));
    // The defaults are returned without passing through Cleaned, so a factory must itself keep
    // them within its allowed items.
    return items.empty() ? DefaultItems() : items;
}

void OMToolbarFactory::ItemsChanged(OMCToolbar& toolbar)
{
    if (!sSynchronizing)
        Synchronize(toolbar);
}

void OMToolbarFactory::Synchronize(OMCToolbar& toolbar)
{
    const StSynchronizing synchronizing;
    const std::string identifier = toolbar.GetIdentifier();
    const std::vector<std::string> items = toolbar.GetItemIdentifiers();
    OBPreference().SetString(identifier + kItemsKeySuffix, JoinedLines(items));
    // The list includes the toolbar that changed, which already shows the arrangement and is
    // skipped.
    for (OMCToolbar* other : OpenToolbarsNamed(identifier))
        if (other != &toolbar)
            other->SetItems(items);
    OMDocumentWindow::UpdateAllToolbars();
}

void OMToolbarFactory::Customize(OMCToolbar& toolbar)
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::CustomizeToolbar;
    question.mTitle = "Customize Toolbar";
    for (const std::string& identifier : AllowedItems())
        question.mToolbarAllowed.push_back({identifier, LabelOf(identifier)});
    question.mToolbarDefault = DefaultItems();
    question.mToolbarCurrent = toolbar.GetItemIdentifiers();
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice != OBAnswer::kOK)
        return;
    {
        // Keeps SetItems from bringing on a Synchronize of its own ahead of the single one below.
        const StSynchronizing arranging;
        toolbar.SetItems(Cleaned(answer.mToolbarItems));
    }
    Synchronize(toolbar);
}
