// A file named by its POSIX path. Opening it for writing also takes an exclusive advisory lock,
// so that a second opener, in this process or another, learns that the file is in use.
#pragma once

#include "Core/Common/files/OBFile.h"

#include <string>

class OBPosixFile : public OBFileImp {
public:
    explicit OBPosixFile(std::string path) : mPath(std::move(path)) {}
    // Throws OBPathNotFoundException when the folder does not exist.
    OBPosixFile(const OBDirectory& folder, const std::string& name);
    OBPosixFile(const OBPosixFile&) = delete;
    OBPosixFile& operator=(const OBPosixFile&) = delete;
    ~OBPosixFile() override { Close(); }

    OBDirectorySpec GetDirectorySpec() const override;
    // Files carry no type of their own here: the extension is all there is.
    int GetKind() const override { return GetKindFromExtension(); }
    bool IsWritable() const override;
    bool Copy(const OBFileSpec& target, OBFileReplace replace) const override;
    std::string GetName() const override;
    std::string GetPath() const override { return mPath; }
    std::int32_t Open(bool forWriting) override;
    // Full paths, byte for byte.
    bool Equals(const OBFileImp& other) const override;

    // 0, or errno when closing failed; 0 when nothing was open.
    std::int32_t Close();
    // 0, or errno (ENOENT for a missing target folder, EEXIST for a target kept by kNever).
    // Afterwards the object stands for the file at its new place.
    std::int32_t Move(const OBFileSpec& target, OBFileReplace replace);
    // True also when someone else holds the file open for writing.
    bool CanOpenForWriting() const;
    // -1 when not open.
    int GetDescriptor() const { return mDescriptor; }

private:
    std::string mPath;
    int mDescriptor = -1;
};
