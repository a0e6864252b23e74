// The files most recently opened or saved, newest first, kept in the preferences under "RcnT";
// it answers the commands that open an entry and clear the list.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"
#include "carbon-wrappers/OMCCommander.h"

#include <cstdint>
#include <string>
#include <vector>

// One file of the list, stored as its path.
class FileSpecObject : public OBStreamObject {
public:
    explicit FileSpecObject(std::string path = {}) : OBStreamObject(-1), mPath(std::move(path)) {}

    const std::string& GetPath() const { return mPath; }

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

private:
    std::string mPath;
};

class OMRecentOpenedMgr : public OBStreamObject, public OMCCommander {
public:
    static constexpr const char* kPreferenceKey = "RcnT";
    static constexpr std::uint32_t kDefaultMaxCount = 15;
    static constexpr UInt32 kOpenEntryCommand = FourCC("RcNT");
    static constexpr UInt32 kClearCommand = FourCC("CLR!");

    // Reads the stored list, drops the files that have gone, and stores it again.
    OMRecentOpenedMgr();
    // Stores the list.
    ~OMRecentOpenedMgr() override;
    OMRecentOpenedMgr(const OMRecentOpenedMgr&) = delete;
    OMRecentOpenedMgr& operator=(const OMRecentOpenedMgr&) = delete;

    // The one manager, or null.
    static OMRecentOpenedMgr* Get();

    // Puts the file first, once, and stores the list; nothing while not recording.
    void AddFile(const std::string& path);
    // Stored with the next change.
    void RemoveFile(const std::string& path);
    void SetMaxCount(std::uint32_t count);
    std::uint32_t GetMaxCount() const { return mMaxCount; }
    void SetRecording(bool recording) { mRecording = recording; }
    bool IsRecording() const { return mRecording; }
    void Clear();
    std::vector<std::string> GetPaths() const;

    // Clears the list, or opens the entry of the menu item chosen.
    OSStatus ObeyCommand(OMCCommandEvent& event) override;
    // The entries and the clear item can always be chosen.
    OSStatus UpdateCommandStatus(OMCCommandEvent& event, UInt32& enabled) override;
    // Counted from 1; a failure to open is not passed on.
    void OpenEntryAt(std::size_t index);
    // Asks the application to open the file.
    virtual void OpenEntry(const std::string& path);

    // Of one set of menus, the first menu at any depth that holds the clear item shows the list of
    // the manager then current each time it opens.
    static void InstallMenuHandler(const std::vector<MenuRef>& menus);
    // The entries, a separator and the clear item, or a disabled "(none)" item while the list is empty.
    void RebuildMenu(MenuRef menu) const;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

private:
    void Load();
    void RemoveMissing();
    void TrimAndSave();
    void Store() const;

    std::vector<FileSpecObject> mEntries;
    std::uint32_t mMaxCount = kDefaultMaxCount;
    bool mRecording = true;
};
