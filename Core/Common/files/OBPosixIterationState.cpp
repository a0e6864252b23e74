/*
 * Lists a folder once, in the constructor, and then walks that sorted list of names. Next moves
 * the cursor mNext, which stands one past the current name, and the other methods work on the name
 * just before it. They may therefore be called only after Next has returned true.
 */
#include "Core/Common/files/OBPosixIterationState.h"

#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/files/OBPosixFileSpec.h"

#include <algorithm>
#include <dirent.h>
#include <string_view>
#include <sys/stat.h>

OBPosixIterationState::OBPosixIterationState(const OBDirectory& folder) : OBIterationState(folder)
{
    DIR* listing = ::opendir(folder.GetPath().c_str());
    if (listing == nullptr)
        return;
    while (const dirent* entry = ::readdir(listing)) {
        const std::string_view name = entry->d_name;
        if (name != "." && name != "..")
            mNames.emplace_back(name);
    }
    ::closedir(listing);
    // readdir promises no order, so sorting is what makes the walk repeatable.
    std::sort(mNames.begin(), mNames.end());
}

bool OBPosixIterationState::Next()
{
    if (mNext >= mNames.size())
        return false;
    ++mNext;
    return true;
}

std::string OBPosixIterationState::CurrentPath() const
{
    // No separator is added, so the folder's path has to end in "/".
    return GetDirectory().GetPath() + mNames[mNext - 1];
}

bool OBPosixIterationState::IsDirectory() const
{
    // lstat looks at a link itself, so a link to a folder answers false here.
    struct stat status;
    return ::lstat(CurrentPath().c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::unique_ptr<OBDirectory> OBPosixIterationState::MakeDirectoryItem() const
{
    return std::make_unique<OBDirectory>(OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(CurrentPath())));
}

// Built from the path itself: the name need not survive a trip through Mac OS Roman.
std::unique_ptr<OBFile> OBPosixIterationState::MakeFileItem() const
{
    return std::make_unique<OBFile>(std::make_unique<OBPosixFile>(CurrentPath()));
}
