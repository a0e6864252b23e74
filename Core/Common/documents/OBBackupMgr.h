// Automatic backups: after each save a further copy of the document goes into the backup folder under a
// time-stamped name, and the oldest copies go once the folder holds more than the maximum.
#pragma once

#include "Core/Common/files/OBDirectory.h"

#include <cstdint>
#include <ctime>
#include <functional>
#include <optional>
#include <string>

class OBDocument;

// Every call reads the preferences afresh; nothing is kept between backups. A backup file is one whose name is
// 12 digits of the time, at most 15 characters of the saved name, an optional " N" and ".obx"; no other file in
// the folder is counted or deleted.
namespace OBBackupMgr {

inline constexpr const char* kActiveKey = "Backup Active";
inline constexpr const char* kDirectoryKey = "Backup Directory";
inline constexpr const char* kMaximumFilesKey = "Backup Maximum Files";

// Seconds since the epoch, read for each copy's name.
using WallClock = std::function<std::time_t()>;
// An empty clock puts the system's back.
void SetWallClock(WallClock clock);

bool IsActive();
void SetActive(bool active);
// At least 1, so that a new copy is never the oldest one pruned.
std::int32_t GetMaximumFiles();
void SetMaximumFiles(std::int32_t maximum);
// The chosen folder, or the default one when none was chosen; a chosen folder that has gone answers an empty
// location.
OBDirectory GetDirectory();
// Throws OBException when the folder does not exist.
void SetDirectory(const OBDirectory& folder);
// "Ombrel 8/Backup" in the user's data folder, made when missing.
OBDirectory DefaultDirectory();

// Writes the copy when backups are active. Never throws and never disturbs the save: a failure is shown.
void Backup(OBDocument& document, const std::string& savedFileName);

// "%Y%m%d%H%M" of the local time, the saved name without its extension cut to 15 characters, ".obx".
std::string BackupFileName(const std::string& savedFileName);
bool IsBackupFileName(const std::string& name);
std::int32_t CountBackupFiles(const OBDirectory& folder);
bool IsOverLimit(const OBDirectory& folder);
// By the time in the name, ties by the whole name; the spared name is never the answer.
std::optional<std::string> FindOldestBackup(const OBDirectory& folder, const std::string& spare = {});
// False when there was nothing to delete or it could not be deleted.
bool DeleteOldestBackup(OBDirectory& folder, const std::string& spare = {});
// Deletes the oldest copies but the spared one while over the limit; stops at the first that cannot go.
void Prune(OBDirectory& folder, const std::string& spare = {});

} // namespace OBBackupMgr
