/*
 * Finds dictionaries and their thesaurus files below one root folder. Bases lists the hunspell
 * folder and keeps a name only when Files returns something for it, so both methods agree on what
 * counts as a dictionary. Paths go through TreePath with the root, and an absent folder or file
 * gives an empty result, not an exception.
 */
#include "plugins/spellpane/LanguageSource.h"

#include "plugins/spellpane/SpellingNames.h"
#include "plugins/spellpane/TreePath.h"

#include <algorithm>
#include <system_error>
#include <utility>

namespace {

// Both folders are relative, since joining an absolute path to a root would discard the root.
const std::filesystem::path kHunspellFolder = "usr/share/hunspell";
const std::filesystem::path kMythesFolder = "usr/share/mythes";

} // namespace

LanguageSource::LanguageSource(std::filesystem::path root) : mRoot(std::move(root)) {}

std::vector<std::string> LanguageSource::Bases() const
{
    std::vector<std::string> bases;
    const std::optional<std::filesystem::path> folder = TreePath::Resolve(mRoot, kHunspellFolder);
    if (!folder)
        return bases;
    std::error_code error;
    // If the folder cannot be opened, the iterator starts at its end and the list stays empty.
    for (const auto& entry : std::filesystem::directory_iterator(*folder, error)) {
        const std::filesystem::path name = entry.path().filename();
        // For "fr_FR.aff" the stem is "fr_FR"; Files then checks the name and looks for the ".dic"
        // beside it.
        if (name.extension() == ".aff" && !Files(name.stem().string()).empty())
            bases.push_back(name.stem().string());
    }
    std::sort(bases.begin(), bases.end());
    return bases;
}

std::vector<LanguageSource::File> LanguageSource::Files(const std::string& base) const
{
    // The name is checked before it becomes part of a path.
    if (!SpellingNames::IsDictionaryBase(base))
        return {};
    const auto aff = TreePath::RegularFile(mRoot, kHunspellFolder / (base + ".aff"));
    const auto dic = TreePath::RegularFile(mRoot, kHunspellFolder / (base + ".dic"));
    if (!aff || !dic)
        return {};
    std::vector<File> files{{*aff, base + ".aff"}, {*dic, base + ".dic"}};
    const std::string thesaurus = "th_" + base + "_v2";
    const auto idx = TreePath::RegularFile(mRoot, kMythesFolder / (thesaurus + ".idx"));
    const auto dat = TreePath::RegularFile(mRoot, kMythesFolder / (thesaurus + ".dat"));
    // The thesaurus is optional, but half of one is left out: for "fr_FR" both "th_fr_FR_v2.idx"
    // and "th_fr_FR_v2.dat" must be found.
    if (idx && dat) {
        files.push_back({*idx, thesaurus + ".idx"});
        files.push_back({*dat, thesaurus + ".dat"});
    }
    return files;
}
