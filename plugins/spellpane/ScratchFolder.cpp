/*
 * Ties a temporary folder to the life of an object: the constructor makes it with mkdtemp, and the
 * destructor empties and removes it unless Keep was called first.
 */
#include "plugins/spellpane/ScratchFolder.h"

#include "plugins/spellpane/SpellingFiles.h"

#include <cerrno>
#include <cstdlib>
#include <system_error>

ScratchFolder::ScratchFolder(const std::filesystem::path& parent, const std::string& prefix)
{
    // mkdtemp writes the final name over the six X's in place, so it needs a writable string,
    // which becomes the path only after success.
    std::string pattern = (parent / (prefix + "XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
        SpellingFiles::Fail("Could not make a folder in", parent, errno);
    mPath = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // A kept folder has moved to another name and belongs to whoever renamed it.
    if (mKept)
        return;
    std::error_code ignored;
    // An unpacked package may hold folders without write access; they must not keep the rest from going.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(mPath, ignored))
        if (entry.is_directory(ignored) && !entry.is_symlink(ignored))
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(mPath, ignored);
}
