/*
 * Puts a time-stamped copy of a document into the backup folder and trims the folder to its limit.
 * Backup holds a suspension for the whole run, in which WriteCopy settles the folder, picks a free
 * name, writes the copy and then prunes with that copy spared. The helpers report trouble by
 * throwing, and Backup turns it into an alert. The replaceable clock is the only state held here;
 * the rest comes from the preferences and the folder itself.
 */
#include "Core/Common/documents/OBBackupMgr.h"

#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/documents/StSuspendBackups.h"
#include "Core/Common/questions/OBChooseDirectoryDialog.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/strings/OBStringUtil.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <vector>

namespace OBBackupMgr {
namespace {

constexpr std::int32_t kDefaultMaximumFiles = 50;
constexpr std::size_t kTimeDigits = 12;
constexpr std::size_t kBaseNameLength = 15;
constexpr const char* kBackupExtension = ".obx";

constexpr std::int32_t kBackupFailedString = 121;
constexpr std::int32_t kFolderMissingString = 122;
constexpr std::int32_t kChooseFolderButtonString = 125;
constexpr std::int32_t kTurnOffButtonString = 127;
constexpr std::int32_t kChooseFolderPromptString = 131;

WallClock& InstalledClock()
{
    // Built on first use, so a clock can be installed from start-up code in another file.
    static WallClock clock;
    return clock;
}

std::time_t Now()
{
    if (const WallClock& clock = InstalledClock())
        return clock();
    return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
}

std::string Numbered(std::int32_t number)
{
    return OBStringResource(number).GetString();
}

bool AllDigits(std::string_view text)
{
    // The unsigned parameter matters, since isdigit is undefined for negative char values. Empty
    // text passes, so callers check the length themselves.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

// The saved name's part, without a " N" that tells two copies of one minute apart.
bool IsBaseNamePart(std::string_view part)
{
    if (part.size() <= kBaseNameLength)
        return true;
    // A longer part must be a cut name plus a number. "Quarterly Repor 2" has its last space at 15
    // with a digit after it and passes; "Quarterly Report" has its last space at 9 with letters
    // after it and fails.
    const std::size_t space = part.rfind(' ');
    return space != std::string_view::npos && space <= kBaseNameLength && space + 1 < part.size() &&
           AllDigits(part.substr(space + 1));
}

// A folder is kept in the settings as its path, which is all that is left to name one that has gone.
std::optional<std::string> ChosenFolderPath()
{
    OBPreference preferences;
    if (!preferences.Exists(kDirectoryKey))
        return std::nullopt;
    OBPreferenceFile::Data data;
    preferences.GetData(kDirectoryKey, data);
    return std::string(data.begin(), data.end());
}

constexpr const char* kFileInTheWay = "is a file, not a folder.";

bool IsFileInTheWay(const std::string& folderPath)
{
    return OBPosixPath::Exists(folderPath) && !OBPosixPath::IsDirectory(folderPath);
}

// Why the chosen folder cannot take the copies: gone, or a file stands where it was.
std::string MissingFolderMessage(const std::string& path)
{
    if (IsFileInTheWay(path))
        return "The backup folder " + OBNamedReason(path, kFileInTheWay);
    return OBStringUtil::FormatText(Numbered(kFolderMissingString), {path});
}

// Where the copies go, for the alerts that say they could not: found without making any folder.
std::string FolderPathForAlert()
{
    if (const std::optional<std::string> chosen = ChosenFolderPath())
        return *chosen;
    try {
        return OBDirectoryFactory::Get().GetUserDataFolder().GetPath() + "Ombrel 8/Backup";
    } catch (const std::exception&) {
        return "Ombrel 8/Backup";
    }
}

// A chosen folder that has gone is replaced by one the user picks, or by the default one with backups off.
void EnsureDirectory(StSuspendBackups& suspension)
{
    const std::optional<std::string> chosen = ChosenFolderPath();
    // With no folder chosen there is nothing to ask, because GetDirectory then makes the default
    // one.
    if (!chosen || GetDirectory().GetDirectorySpec().Exists())
        return;
    const std::int32_t answer =
        OBShowAlert(MissingFolderMessage(*chosen), {}, 1, OBDialogTypeCaution,
                    0, Numbered(kChooseFolderButtonString), Numbered(kTurnOffButtonString));
    // Any answer but 0 leaves backups off through the guard Backup still holds. WriteCopy carries
    // on after the return, so the present copy still goes to the default folder.
    if (answer != 0) {
        suspension.KeepOff();
        SetDirectory(DefaultDirectory());
        return;
    }
    OBChooseDirectoryDialog dialog(DefaultDirectory(), Numbered(kChooseFolderPromptString));
    // Leaving the dialog without a choice stores the default folder; keeping the missing one would
    // raise the same question at the next save.
    SetDirectory(dialog.Run() == OBChooseDirectoryDialogImp::kChosen ? dialog.GetDirectory() : DefaultDirectory());
}

// The copy's name, with " 2", " 3", ... when a copy of the same minute and name is there already.
std::string FreeBackupName(const OBDirectory& folder, const std::string& savedFileName)
{
    // The extension comes off so that the number lands before it, and each candidate gets it back
    // for the test because files on disk carry it.
    const std::string name = OBStringUtil::RemoveExtension(BackupFileName(savedFileName));
    const auto taken = [&](const std::string& candidate) {
        return OBFileSpec(folder.GetDirectorySpec(), candidate + kBackupExtension).Exists();
    };
    return OBStringUtil::UniqueName(name, taken) + kBackupExtension;
}

void WriteCopy(OBDocument& document, const std::string& savedFileName, StSuspendBackups& suspension)
{
    EnsureDirectory(suspension);
    // Fetched only after EnsureDirectory, which may have stored a different folder.
    OBDirectory folder = GetDirectory();
    if (!folder.GetDirectorySpec().Exists())
        throw OBFileException(IsFileInTheWay(FolderPathForAlert()) ? kFileInTheWay
                                                                   : "The backup folder cannot be found.");
    const std::string name = FreeBackupName(folder, savedFileName);
    const OBFileSpec copy(folder.GetDirectorySpec(), name);
    // In the form its name says, which the document's own file need not be.
    if (OBPlatformDocument* platform = document.GetPlatformDocument())
        platform->WriteCopy(copy);
    else
        document.WriteToFileSpec(copy);
    // Pruning follows the write, so a write that throws costs no older copy. The new name is
    // spared because a clock set back could make it look like the oldest.
    Prune(folder, name);
}

std::vector<std::string> BackupNames(const OBDirectory& folder)
{
    // Names are gathered in full before anything is deleted, so no iterator is open on the folder
    // while its contents change.
    std::vector<std::string> names;
    for (auto item = OBDirectoryIterator::Begin(folder, false); item != OBDirectoryIterator::End(folder); ++item)
        if (item->IsFile() && IsBackupFileName(item->GetName()))
            names.push_back(item->GetName());
    return names;
}

std::string Reason(const std::exception& error)
{
    // The most specific text wins: the system's wording for a positive error code, then the
    // message of an OBException, then what(). A file exception without a positive code falls
    // through to the later tests.
    if (const auto* file = dynamic_cast<const OBFileException*>(&error); file && file->GetCode() > 0)
        return OBSystemErrorText(file->GetCode());
    if (const auto* known = dynamic_cast<const OBException*>(&error))
        return known->GetMessage();
    return error.what();
}

} // namespace

void SetWallClock(WallClock clock)
{
    InstalledClock() = std::move(clock);
}

bool IsActive()
{
    bool active = true;
    OBPreference().GetBool(kActiveKey, active);
    return active;
}

void SetActive(bool active)
{
    OBPreference().SetBool(kActiveKey, active);
}

std::int32_t GetMaximumFiles()
{
    std::int32_t maximum = kDefaultMaximumFiles;
    OBPreference().GetLong(kMaximumFilesKey, maximum);
    // The floor is applied on reading, since SetMaximumFiles stores the number as given: a stored
    // 0 is read as 1.
    return std::max<std::int32_t>(maximum, 1);
}

void SetMaximumFiles(std::int32_t maximum)
{
    OBPreference().SetLong(kMaximumFilesKey, maximum);
}

OBDirectory GetDirectory()
{
    // Tests whether a folder was chosen, not whether it exists, so one that has gone is not
    // quietly replaced by the default; EnsureDirectory depends on seeing that difference.
    if (!ChosenFolderPath())
        return DefaultDirectory();
    OBDirectory folder{OBDirectorySpec()};
    OBPreference().GetDirectory(kDirectoryKey, folder);
    return folder;
}

void SetDirectory(const OBDirectory& folder)
{
    OBPreference().SetDirectory(kDirectoryKey, folder);
}

OBDirectory DefaultDirectory()
{
    return OBDirectoryFactory::Get().GetUserDataFolder().CreateSubdirectory("Ombrel 8").CreateSubdirectory("Backup");
}

void Backup(OBDocument& document, const std::string& savedFileName)
{
    if (!IsActive())
        return;
    try {
        // Passed down so that EnsureDirectory can make the suspension last. When something throws,
        // the guard ends before the handler below shows its alert.
        StSuspendBackups suspension;
        WriteCopy(document, savedFileName, suspension);
    } catch (const std::exception& error) {
        OBShowAlert(Numbered(kBackupFailedString), OBNamedReason(FolderPathForAlert(), Reason(error)), 0,
                    OBDialogTypeStop);
    }
}

std::string BackupFileName(const std::string& savedFileName)
{
    const std::time_t now = Now();
    std::tm local{};
    localtime_r(&now, &local);
    // Four digits for the year and two each for month, day, hour and minute make 12; strftime also
    // needs room for the terminating null.
    char digits[kTimeDigits + 1] = {};
    std::strftime(digits, sizeof digits, "%Y%m%d%H%M", &local);
    // "Quarterly Report" keeps its first 15 characters and becomes "Quarterly Repor", the length
    // that IsBaseNamePart accepts without a number.
    return digits + OBStringUtil::RemoveExtension(savedFileName).substr(0, kBaseNameLength) + kBackupExtension;
}

bool IsBackupFileName(const std::string& name)
{
    const std::size_t extension = std::string(kBackupExtension).size();
    // The length test keeps the unsigned subtraction below from wrapping. The shortest name
    // accepted is 12 digits plus ".obx", 16 characters with an empty name part.
    if (name.size() < kTimeDigits + extension || !name.ends_with(kBackupExtension))
        return false;
    const std::string_view view(name);
    return AllDigits(view.substr(0, kTimeDigits)) &&
           IsBaseNamePart(view.substr(kTimeDigits, name.size() - kTimeDigits - extension));
}

std::int32_t CountBackupFiles(const OBDirectory& folder)
{
    return static_cast<std::int32_t>(BackupNames(folder).size());
}

bool IsOverLimit(const OBDirectory& folder)
{
    return CountBackupFiles(folder) > GetMaximumFiles();
}

std::optional<std::string> FindOldestBackup(const OBDirectory& folder, const std::string& spare)
{
    std::vector<std::string> names = BackupNames(folder);
    std::erase(names, spare);
    const auto older = [](const std::string& a, const std::string& b) {
        // The digits have a fixed width and run from year to minute, so comparing them as text
        // puts them in time order.
        const int byTime = a.compare(0, kTimeDigits, b, 0, kTimeDigits);
        return byTime != 0 ? byTime < 0 : a < b;
    };
    const auto oldest = std::min_element(names.begin(), names.end(), older);
    if (oldest == names.end())
        return std::nullopt;
    return *oldest;
}

bool DeleteOldestBackup(OBDirectory& folder, const std::string& spare)
{
    const std::optional<std::string> oldest = FindOldestBackup(folder, spare);
    return oldest && folder.DeleteItem(*oldest);
}

void Prune(OBDirectory& folder, const std::string& spare)
{
    // The count is taken again each round and includes the spared copy: with a limit of 3 and 5
    // copies, two are deleted. A failed deletion must end the loop, or it would try the same file
    // forever.
    while (IsOverLimit(folder) && DeleteOldestBackup(folder, spare)) {
    }
}

} // namespace OBBackupMgr
