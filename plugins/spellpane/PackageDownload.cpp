/*
 * Fetches a package with apt-get, unpacks it with dpkg-deb and installs the dictionaries found in
 * its tree for the user. The steps share one scratch folder: Download leaves the package there
 * under a fixed name, Unpack turns it into a tree, and InstallLanguages reads that tree as a
 * LanguageSource and hands each base to a LanguageInstaller. Each step depends on the one before
 * and throws std::runtime_error on failure, which ends the install and removes the scratch folder.
 */
#include "plugins/spellpane/PackageDownload.h"

#include "plugins/spellpane/LanguageInstaller.h"
#include "plugins/spellpane/LanguageSource.h"
#include "plugins/spellpane/ScratchFolder.h"
#include "plugins/spellpane/SpellingNames.h"
#include "plugins/spellpane/SpellingRecord.h"

#include <stdexcept>
#include <system_error>
#include <utility>

namespace {

using namespace std::chrono_literals;

// Time, standard output and largest file for one run: ten minutes, 1 MiB and 256 MiB.
const ProgramRunner::Limits kDownloadLimits{600s, 1 << 20, std::uint64_t(256) << 20};
const ProgramRunner::Limits kUnpackLimits{120s, 1 << 20, std::uint64_t(256) << 20};
// The names the programs see: never one read from a folder.
const std::string kPackageFile = "package.deb";
// Created by dpkg-deb in the scratch folder, beside the package file.
const std::string kTreeFolder = "tree";

std::string Reason(const ProgramRunner::Result& result)
{
    // Trims trailing blanks and line ends so that the text fits into a sentence: "E: failed\n"
    // becomes "E: failed". With nothing else in the text the search gives npos, and the stock
    // reason is used.
    const std::size_t end = result.errors.find_last_not_of(" \n");
    return end == std::string::npos ? "it gave no reason" : result.errors.substr(0, end + 1);
}

std::string Joined(const std::vector<std::string>& names)
{
    std::string joined;
    for (const std::string& name : names)
        joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

// The one package file apt left, under a name of our own.
void NamePackageFile(const std::string& package, const std::filesystem::path& folder)
{
    std::vector<std::filesystem::path> found;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        if (entry.path().extension() == ".deb" && entry.is_regular_file(error) && !entry.is_symlink(error))
            found.push_back(entry.path());
    // With none there is nothing to unpack, and with several there is no telling which one was
    // asked for.
    if (found.size() != 1)
        throw std::runtime_error("The download of " + package + " did not give one package file.");
    // The fixed name lets Unpack work without knowing the version and architecture in apt's file
    // name.
    std::filesystem::rename(found.front(), folder / kPackageFile, error);
    if (error)
        throw std::runtime_error("Could not read the download of " + package + ": " + error.message());
}

} // namespace

PackageDownload::PackageDownload(ProgramRunner& runner, std::filesystem::path userFolder,
                                 std::filesystem::path scratchParent)
    : mRunner(runner), mUserFolder(std::move(userFolder)), mScratchParent(std::move(scratchParent))
{
}

std::vector<std::string> PackageDownload::Install(const std::string& package) const
{
    // Checked before the name becomes an argument of apt-get.
    if (!SpellingNames::IsPackageName(package))
        throw std::runtime_error("There is no package named " + package + ".");
    // Lives until Install returns or throws, so the tree is still there while its files are copied
    // into the user folder.
    ScratchFolder folder(mScratchParent, "ombrel-setup-");
    Download(package, folder.Path());
    Unpack(package, folder.Path());
    return InstallLanguages(package, folder.Path() / kTreeFolder);
}

void PackageDownload::Download(const std::string& package, const std::filesystem::path& folder) const
{
    // apt-get download writes into its working folder, which is why the scratch folder is passed
    // as such.
    const ProgramRunner::Result result = mRunner.Run({"apt-get", "download", package}, folder, kDownloadLimits);
    if (!result.Succeeded())
        throw std::runtime_error("Could not download " + package + ": " + Reason(result));
    NamePackageFile(package, folder);
}

void PackageDownload::Unpack(const std::string& package, const std::filesystem::path& folder) const
{
    // Both names are relative and resolve against the working folder given here.
    const ProgramRunner::Result result = mRunner.Run({"dpkg-deb", "-x", kPackageFile, kTreeFolder}, folder, kUnpackLimits);
    if (!result.Succeeded())
        throw std::runtime_error("Could not unpack " + package + ": " + Reason(result));
}

std::vector<std::string> PackageDownload::InstallLanguages(const std::string& package,
                                                           const std::filesystem::path& tree) const
{
    const LanguageSource source(tree);
    const LanguageInstaller installer(mUserFolder);
    const std::vector<std::string> bases = source.Bases();
    // A package can carry the right prefix and still hold no complete pair of ".aff" and ".dic".
    if (bases.empty())
        throw std::runtime_error(package + " holds no dictionary.");
    std::vector<std::string> installed;
    for (const std::string& base : bases) {
        // Install would throw for a base that is there already; skipping it lets the package's
        // other languages go in.
        if (installer.IsInstalled(base))
            continue;
        try {
            installer.Install(source, base);
        } catch (const std::runtime_error& error) {
            // Languages installed before the failure stay, so the message names them first:
            // "Installed de_AT, de_CH. Could not install de_DE." and then the reason. The package
            // itself is not recorded in that case, so a later try can pick up the remaining ones.
            const std::string before = installed.empty() ? "" : "Installed " + Joined(installed) + ". ";
            throw std::runtime_error(before + error.what());
        }
        installed.push_back(base);
    }
    // Its languages are the user's now: the package is not offered for download again.
    SpellingRecord(mUserFolder).Add(package);
    // The package has been recorded by now, so it counts as the user's even though this call
    // copied nothing and ends in an exception.
    if (installed.empty())
        throw std::runtime_error("The languages of " + package + " are installed already: " + Joined(bases) + ".");
    return installed;
}
