// Writes a file so that its target is either left as it was or replaced whole: the bytes go to
// a private file in the target's folder, reach the disk, and only then take the target's name.
#pragma once

#include "Core/Common/files/OBFileReplace.h"

#include <cstdint>
#include <string>

class OBAtomicFileWriter {
public:
    // Why a file that can be opened for writing still cannot be saved where it is.
    static constexpr std::int32_t kFolderNotWritable = -5000;

    // A symbolic link at targetPath stays a link: the file it leads to is the one replaced. The
    // new file starts with the permissions, owner and group of the file it replaces, as far as the
    // process may give them, or with those the user's mask allows. Throws OBFileException with errno when the
    // temporary file cannot be made, and with OBPosixPath::kNotARegularFile where the links lead to a pipe,
    // socket or device.
    explicit OBAtomicFileWriter(std::string targetPath);
    OBAtomicFileWriter(const OBAtomicFileWriter&) = delete;
    OBAtomicFileWriter& operator=(const OBAtomicFileWriter&) = delete;
    // Removes the temporary files of saves that died in the folder: those unlocked and not written
    // for a minute. Only a courtesy: whatever cannot be looked at stays.
    static void RemoveStaleTemporaryFiles(const std::string& folderPath);
    // Whether a writer may put its new file where targetPath's links lead: 0, or
    // kFolderNotWritable when that folder takes no new file, as a locked one does not even for a
    // process with every right.
    static std::int32_t CheckTargetFolder(const std::string& targetPath);

    // Without Commit the temporary file is removed and the target stays untouched.
    ~OBAtomicFileWriter();

    // These throw OBFileException with errno (OBDiskFullException when the disk is full).
    void Write(const void* bytes, std::size_t count);
    void SetPermissions(std::uint32_t mode);
    // Where the bytes go until Commit, for writers that open the file by its path themselves.
    const std::string& GetTemporaryPath() const { return mTemporaryPath; }
    // kNever fails with EEXIST when the target exists; kNotARegularFile when a pipe, socket or device has
    // taken the target's name meanwhile.
    void Commit(OBFileReplace replace);

private:
    void OpenTemporaryFile();
    void KeepOwner(std::uint32_t owner, std::uint32_t group);
    void GiveTemporaryFileAName();
    void Close();

    std::string mGivenPath;
    std::string mTargetPath; // where the given path's links lead
    std::string mTemporaryPath;
    std::string mTemporaryName; // empty while the file has no name in the folder
    int mDescriptor = -1;
};
