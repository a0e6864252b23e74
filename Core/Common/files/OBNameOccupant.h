// What stands at a file's name now, looked at without opening it, so that a save can tell the user what it
// would replace: a save writes only a file, never into or over a pipe, socket, device or folder.
#pragma once

#include <string>

class OBNameOccupant {
public:
    enum class Kind { kNothing, kFile, kFolder, kPipe, kSocket, kDevice };

    // A chain of symbolic links at the name is followed to what it leads to; one that does not end leads to
    // nothing. Never blocks, not even on a pipe.
    static OBNameOccupant At(const std::string& path);

    // The name itself is a symbolic link.
    bool IsLink() const { return !mLinkTarget.empty(); }
    // Nothing, or a file, also through links.
    bool TakesASave() const { return mKind == Kind::kNothing || mKind == Kind::kFile; }
    // Words that follow "is": "a folder", "a pipe", "a link to “/dev/null”, a device", "a link to “Pilot.obx”".
    std::string Description() const;

private:
    // Of what the name leads to.
    Kind mKind = Kind::kNothing;
    // Where the name's links lead; empty when the name is no link.
    std::string mLinkTarget;
};
