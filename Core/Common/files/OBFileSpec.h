// Names a place where a file is or may be; copies share one platform implementation.
#pragma once

#include "Core/Common/files/OBDirectorySpec.h"

#include <memory>
#include <string>

// Paths are the file system's own bytes; names handed in beside a folder, and names answered,
// are the system's Mac OS Roman texts.
class OBFileSpecImp {
public:
    virtual ~OBFileSpecImp() = default;

    virtual OBDirectorySpec GetDirectorySpec() const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetPath() const = 0;
    virtual bool Exists() const = 0;
    virtual bool IsLocked() const { return false; }
    virtual void SetLocked(bool /*locked*/) {}
    // Throws std::bad_cast for an implementation of another kind.
    virtual bool Equals(const OBFileSpecImp& other) const = 0;

    bool operator==(const OBFileSpecImp& other) const { return Equals(other); }
};

// An empty file spec names nothing: empty name and path, empty folder, never exists.
class OBFileSpec {
public:
    OBFileSpec() = default;
    explicit OBFileSpec(std::unique_ptr<OBFileSpecImp> imp) : mImp(std::move(imp)) {}
    // In a folder that does not exist the file spec names no place and never exists.
    OBFileSpec(const OBDirectorySpec& folder, const std::string& name);
    explicit OBFileSpec(const std::string& path);

    OBDirectorySpec GetDirectory() const;
    std::string GetName() const;
    std::string GetPath() const;
    bool Exists() const;
    OBFileSpecImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<OBFileSpecImp> mImp;
};
