// File and folder specs over POSIX paths.
#pragma once

#include "Core/Common/files/OBFileSpec.h"

#include <string>

// An empty path names no place.
class OBPosixFileSpec : public OBFileSpecImp {
public:
    explicit OBPosixFileSpec(std::string path) : mPath(std::move(path)) {}
    // Names no place when the folder does not exist.
    OBPosixFileSpec(const OBDirectorySpec& folder, const std::string& name);

    OBDirectorySpec GetDirectorySpec() const override;
    std::string GetName() const override;
    std::string GetPath() const override { return mPath; }
    bool Exists() const override;
    // Locked stands for "nobody may write it".
    bool IsLocked() const override;
    // Throws OBFileException with errno; locking clears every write permission, unlocking
    // gives the owner write permission.
    void SetLocked(bool locked) override;
    // Full paths, byte for byte.
    bool Equals(const OBFileSpecImp& other) const override;

private:
    std::string mPath;
};

// Kept without its trailing "/", which GetPath adds; the root folder is "/".
class OBPosixDirectorySpec : public OBDirectorySpecImp {
public:
    explicit OBPosixDirectorySpec(const std::string& path);

    bool Exists() const override;
    std::string GetPath() const override;
    bool Equals(const OBDirectorySpecImp& other) const override;

private:
    std::string mPath;
};
