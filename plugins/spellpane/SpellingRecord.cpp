/*
 * Keeps a plain text list of installed names in a folder, read whole by Names and rewritten whole
 * by Add.
 */
#include "plugins/spellpane/SpellingRecord.h"

#include "plugins/spellpane/SpellingFiles.h"

#include <sstream>
#include <stdexcept>
#include <utility>

SpellingRecord::SpellingRecord(std::filesystem::path folder) : mFolder(std::move(folder)) {}

std::filesystem::path SpellingRecord::File() const
{
    return mFolder / ".record";
}

std::set<std::string> SpellingRecord::Names() const
{
    // Add does not look for the name first, so a name may stand on several lines; the set folds
    // them into one.
    std::set<std::string> names;
    try {
        std::istringstream lines(SpellingFiles::ReadFile(File()));
        for (std::string line; std::getline(lines, line);)
            if (!line.empty())
                names.insert(line);
    } catch (const std::runtime_error&) {
        // Unreadable: nothing counts as installed, and the install's own checks still hold.
    }
    return names;
}

void SpellingRecord::Add(const std::string& name) const
{
    std::string bytes = SpellingFiles::ReadFile(File());
    // Without this a last line lacking its newline would run into the new name: "de_DE" and
    // "fr_FR" would become "de_DEfr_FR".
    if (!bytes.empty() && bytes.back() != '\n')
        bytes += '\n';
    SpellingFiles::ReplaceFile(File(), bytes + name + '\n');
}
