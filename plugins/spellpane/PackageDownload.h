// A language package fetched for the user alone: downloaded and unpacked in a private folder that goes however the
// install ends, its dictionaries then installed as the machine's own are. No package manager changes the system.
#pragma once

#include "plugins/spellpane/ProgramRunner.h"

#include <filesystem>
#include <string>
#include <vector>

class PackageDownload {
public:
    // The private folder is made in the scratch parent.
    PackageDownload(ProgramRunner& runner, std::filesystem::path userFolder, std::filesystem::path scratchParent);

    // The bases installed, in name order; those installed already are passed over. Throws std::runtime_error with
    // a sentence when nothing could be installed, or when one of the package's languages failed (naming those that
    // were installed before it).
    std::vector<std::string> Install(const std::string& package) const;

private:
    void Download(const std::string& package, const std::filesystem::path& folder) const;
    void Unpack(const std::string& package, const std::filesystem::path& folder) const;
    std::vector<std::string> InstallLanguages(const std::string& package, const std::filesystem::path& tree) const;

    ProgramRunner& mRunner;
    std::filesystem::path mUserFolder;
    std::filesystem::path mScratchParent;
};
