/*
 * Keeps the list of recent files in step with the preferences and with the menu that shows it. The
 * constructor loads the list, drops missing files and trims it; AddFile, SetMaxCount and Clear
 * store it after their change. The menu is rebuilt from the entries each time it opens, and a
 * chosen item comes back through ObeyCommand as a position, which OpenEntryAt turns into a path.
 * Menu order and entry order must therefore stay the same.
 */
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/prefs/OBPrefsDataStore.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "Core/Common/streams/OBStreamObjectVector.h"
#include "carbon-wrappers/OMCMenu.h"
#include "platform/toolbox/Menus.h"

#include <algorithm>
#include <utility>

namespace {

// Set by the constructor and cleared by the destructor whichever manager it names, so only one may
// live at a time.
OMRecentOpenedMgr* sRecentOpenedMgr = nullptr;

// The menu itself or one of its submenus, at any depth; null when none holds the command.
MenuRef MenuWithCommand(MenuRef menu, MenuCommand command)
{
    for (MenuItemIndex index = 1; index <= CountMenuItems(menu); ++index) {
        MenuCommand itemCommand = 0;
        if (GetMenuItemCommandID(menu, index, &itemCommand) == noErr && itemCommand == command)
            return menu;
        if (MenuRef submenu = GetMenuItemHierarchicalMenu(menu, index))
            if (MenuRef found = MenuWithCommand(submenu, command))
                return found;
    }
    return nullptr;
}

} // namespace

void FileSpecObject::Read(OBIStream& stream)
{
    stream.ReadString(mPath);
}

void FileSpecObject::Write(OBOStream& stream) const
{
    stream.WriteStdString(mPath);
}

OMRecentOpenedMgr::OMRecentOpenedMgr() : OBStreamObject(-1), OMCCommander(GetApplicationEventTarget())
{
    sRecentOpenedMgr = this;
    Load();
    // Done before trimming, so that missing files take up no places: with a limit of 15 and 16
    // paths of which the first 2 are gone, 14 stay, where trimming first would leave 13.
    RemoveMissing();
    TrimAndSave();
}

OMRecentOpenedMgr::~OMRecentOpenedMgr()
{
    sRecentOpenedMgr = nullptr;
    // A destructor that let an exception out would end the program at once.
    try {
        OBPrefsDataStore::Get().Write(*this, kPreferenceKey);
    } catch (const std::exception&) {
        // The list is a convenience; the program ends regardless.
    }
}

OMRecentOpenedMgr* OMRecentOpenedMgr::Get()
{
    return sRecentOpenedMgr;
}

void OMRecentOpenedMgr::Load()
{
    // The limit that holds unless Read replaces it with a stored one.
    mMaxCount = kDefaultMaxCount;
    OBPrefsDataStore::Get().Read(*this, kPreferenceKey);
}

void OMRecentOpenedMgr::RemoveMissing()
{
    std::erase_if(mEntries, [](const FileSpecObject& entry) { return !OBPosixPath::Exists(entry.GetPath()); });
}

void OMRecentOpenedMgr::TrimAndSave()
{
    // The newest come first, so cutting the tail drops the oldest.
    if (mEntries.size() > mMaxCount)
        mEntries.resize(mMaxCount);
    Store();
}

void OMRecentOpenedMgr::Store() const
{
    OBPrefsDataStore::Get().Write(*this, kPreferenceKey);
}

void OMRecentOpenedMgr::InstallMenuHandler(const std::vector<MenuRef>& menus)
{
    for (MenuRef candidate : menus)
        if (MenuRef menu = MenuWithCommand(candidate, kClearCommand)) {
            // The menu owns the action, so the action may name the menu.
            SetMenuOpeningAction(menu, [menu] {
                // Looked up at each opening, not captured, so the action still works when the
                // manager is gone or replaced.
                if (const OMRecentOpenedMgr* recent = Get())
                    recent->RebuildMenu(menu);
            });
            return;
        }
}

void OMRecentOpenedMgr::RebuildMenu(MenuRef menuRef) const
{
    OMCMenu menu(menuRef, false);
    menu.DeleteItems(1, menu.CountItems());
    const OBXMLStringMgr& strings = OBXMLStringMgr::Get();
    if (mEntries.empty()) {
        menu.InsertItemText("(" + strings.GetString("kNoneStr") + ")", 0, 0, 0);
        OMCMenuItem(menu, 1).SetEnabled(false);
        return;
    }
    // The item after which the next one goes, 0 being the top. Three entries become items 1 to 3,
    // the separator item 4 and the clear item 5, so an entry's item number is its place in
    // mEntries plus one.
    MenuItemIndex after = 0;
    for (const FileSpecObject& entry : mEntries)
        menu.InsertItemText(OBPosixFile(entry.GetPath()).GetName(), after++, 0, kOpenEntryCommand);
    menu.InsertItemText("-", after++, kMenuItemAttrSeparator, 0);
    menu.InsertItemText(strings.GetString("kClearMenuTitle"), after, 0, kClearCommand);
}

void OMRecentOpenedMgr::AddFile(const std::string& path)
{
    if (!mRecording)
        return;
    // Removing first moves a file already listed to the front instead of listing it twice.
    RemoveFile(path);
    mEntries.insert(mEntries.begin(), FileSpecObject(path));
    TrimAndSave();
}

void OMRecentOpenedMgr::RemoveFile(const std::string& path)
{
    // Full paths: two files of one name in different folders are different entries.
    std::erase_if(mEntries, [&](const FileSpecObject& entry) { return entry.GetPath() == path; });
}

void OMRecentOpenedMgr::SetMaxCount(std::uint32_t count)
{
    // Zero is allowed and empties the list; raising the limit later does not bring entries back.
    mMaxCount = count;
    TrimAndSave();
}

void OMRecentOpenedMgr::Clear()
{
    mEntries.clear();
    Store();
}

std::vector<std::string> OMRecentOpenedMgr::GetPaths() const
{
    std::vector<std::string> paths;
    for (const FileSpecObject& entry : mEntries)
        paths.push_back(entry.GetPath());
    return paths;
}

OSStatus OMRecentOpenedMgr::ObeyCommand(OMCCommandEvent& event)
{
    if (event.GetCommandID() == kClearCommand) {
        Clear();
        return noErr;
    }
    // The entries share this command, so the item number alone tells which file was chosen.
    if (event.GetCommandID() == kOpenEntryCommand) {
        MenuRef menu = nullptr;
        MenuItemIndex index = 0;
        event.GetMenuAndIndex(menu, index);
        OpenEntryAt(index);
        return noErr;
    }
    return OMCCommander::ObeyCommand(event);
}

OSStatus OMRecentOpenedMgr::UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled)
{
    if (event.GetCommandID() == kClearCommand || event.GetCommandID() == kOpenEntryCommand) {
        enabled = 1;
        return noErr;
    }
    return OMCCommander::UpdateCommandStatus(event, enabled);
}

void OMRecentOpenedMgr::OpenEntryAt(std::size_t index)
{
    // Item 1 is mEntries[0]; an index of 0 would wrap below the start of the list.
    if (index < 1 || index > mEntries.size())
        return;
    try {
        OpenEntry(mEntries[index - 1].GetPath());
    } catch (const std::exception&) {
        // The application reports what it could not open.
    }
}

void OMRecentOpenedMgr::OpenEntry(const std::string& path)
{
    OBDocument::OpenFile(OBFileSpec(path));
}

void OMRecentOpenedMgr::Read(OBIStream& stream)
{
    // Same order as in Write: the limit, then the entries.
    stream.ReadULong(mMaxCount);
    OBStreamObjectVector<FileSpecObject> entries(mEntries);
    stream.ReadObject(entries);
}

void OMRecentOpenedMgr::Write(OBOStream& stream) const
{
    stream.WriteULong(mMaxCount);
    stream.WriteObject(OBStreamObjectVector<FileSpecObject>(std::as_const(mEntries)));
}
