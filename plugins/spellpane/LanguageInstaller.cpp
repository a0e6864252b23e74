/*
 * Puts a language into the user's folder as a staged copy followed by a rename. Install asks the
 * source for the files, copies them into a hidden ScratchFolder beside the target, renames that
 * folder to the base name and then adds the base to the SpellingRecord. A failure before the
 * rename is undone by the scratch folder's destructor, a failure of the record by removing the
 * renamed folder.
 */
#include "plugins/spellpane/LanguageInstaller.h"

#include "plugins/spellpane/ScratchFolder.h"
#include "plugins/spellpane/SpellingFiles.h"
#include "plugins/spellpane/SpellingRecord.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>

namespace {

// Applies to each file by itself, not to their sum: 256 MiB.
constexpr std::uint64_t kLargestLanguageFile = std::uint64_t(256) << 20;
constexpr mode_t kFolderMode = 0755;

void MakeFolders(const std::filesystem::path& folder)
{
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error)
        SpellingFiles::Fail("Could not make the folder", folder, error.value());
}

void CopyInto(const std::filesystem::path& folder, const std::vector<LanguageSource::File>& files)
{
    for (const LanguageSource::File& file : files)
        SpellingFiles::CopyFile(file.source, folder / file.name, kLargestLanguageFile);
    // mkdtemp made the folder for its owner alone; this opens it to other readers before it is
    // renamed.
    if (::chmod(folder.c_str(), kFolderMode) != 0)
        SpellingFiles::Fail("Could not set the permissions of", folder, errno);
}

// Another install that came first keeps its folder.
void MoveIntoPlace(const std::filesystem::path& from, const std::filesystem::path& to)
{
    // RENAME_NOREPLACE makes the rename fail when the target exists, which covers an install that
    // finished after the IsInstalled check.
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) != 0)
        SpellingFiles::Fail("Could not put the language in place as", to, errno);
}

} // namespace

LanguageInstaller::LanguageInstaller(std::filesystem::path userFolder) : mUserFolder(std::move(userFolder)) {}

bool LanguageInstaller::IsInstalled(const std::string& base) const
{
    std::error_code error;
    // The status is that of a link itself, so even a dangling link under this name counts as
    // installed.
    return std::filesystem::exists(std::filesystem::symlink_status(mUserFolder / base, error));
}

void LanguageInstaller::Install(const LanguageSource& source, const std::string& base) const
{
    const std::vector<LanguageSource::File> files = source.Files(base);
    if (files.empty())
        throw std::runtime_error("The dictionary " + base + " is not there to install.");
    if (IsInstalled(base))
        throw std::runtime_error(base + " is installed already, in " + (mUserFolder / base).string() + ".");
    try {
        MakeFolders(mUserFolder);
        // Staged inside the user folder so that the rename stays on one file system.
        ScratchFolder staging(mUserFolder, "." + base + ".");
        CopyInto(staging.Path(), files);
        const std::filesystem::path target = mUserFolder / base;
        MoveIntoPlace(staging.Path(), target);
        // The staging path names nothing after the rename, so the destructor has nothing left to
        // remove.
        staging.Keep();
        try {
            SpellingRecord(mUserFolder).Add(base);
        } catch (...) {
            std::error_code ignored;
            std::filesystem::remove_all(target, ignored);
            throw;
        }
    } catch (const std::runtime_error& error) {
        // Errors of std::filesystem derive from std::runtime_error as well, so they gain the same
        // opening sentence.
        throw std::runtime_error("Could not install " + base + ". " + error.what());
    }
}
