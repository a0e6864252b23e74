// The version of a file that a program read or last wrote, kept to tell, before it writes there again, whether
// someone else has written the file since and would lose their work to the save.
#pragma once

#include "Core/Common/files/OBFileIdentity.h"

#include <optional>
#include <string>
#include <utility>

class OBFileVersion {
public:
    // Nothing noted: nothing to lose.
    OBFileVersion() = default;
    explicit OBFileVersion(std::optional<OBFileIdentity> noted) : mNoted(std::move(noted)) {}

    // Take it before reading: a change made while the file is read is a change all the same.
    static OBFileVersion OfPath(const std::string& path) { return OBFileVersion(OBFileIdentity::OfPath(path)); }

    // Another file at the path, or the same file written since. A file gone from its place, or a version
    // that could not be noted, holds no one's work.
    bool WrittenSince(const std::string& path) const
    {
        const std::optional<OBFileIdentity> onDisk = OBFileIdentity::OfPath(path);
        return onDisk && mNoted && *onDisk != *mNoted;
    }

    // What keeps a save from simply replacing the file at the path, in the order the user is to hear of it:
    // anything but a file at its name, which no save replaces; a folder that takes no new file where the
    // name's links lead; someone else's version.
    enum class Obstacle { kNone, kNotAFile, kFolderNotWritable, kWrittenSince };
    Obstacle ObstacleAt(const std::string& path) const;

private:
    std::optional<OBFileIdentity> mNoted;
};
