// One folder and the files and subfolders inside it; copies share the platform implementation.
#pragma once

#include "Core/Common/files/OBDirectorySpec.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileSysObj.h"

#include <memory>
#include <string>

class OBDirectory;

// Names of items are the system's Mac OS Roman texts.
class OBDirectoryImp {
public:
    explicit OBDirectoryImp(OBDirectorySpec spec) : mSpec(std::move(spec)) {}
    virtual ~OBDirectoryImp() = default;

    // The named file, created empty when missing; a file that cannot be made is answered all
    // the same and does not exist.
    virtual OBFile GetFile(const std::string& name, int kind) = 0;
    // False when the item is missing, is a folder that still holds items, or cannot be removed.
    virtual bool DeleteItem(const std::string& name) = 0;
    // "" for an empty location.
    virtual std::string GetName() const = 0;
    // Throws OBPathNotFoundException when no such folder is there.
    virtual OBDirectory GetSubdirectory(const std::string& name) const = 0;
    // An existing folder of the name is reused; a folder that cannot be made answers an
    // empty location.
    virtual OBDirectory CreateSubdirectory(const std::string& name) = 0;
    virtual bool IsWritable() const = 0;

    OBDirectorySpec GetSpec() const { return mSpec; }
    std::string GetPath() const { return mSpec.GetPath(); }
    bool Equals(const OBDirectoryImp& other) const { return mSpec.Equals(other.mSpec); }

private:
    OBDirectorySpec mSpec;
};

class OBDirectory : public OBFileSysObj {
public:
    explicit OBDirectory(const OBDirectorySpec& location);
    explicit OBDirectory(std::unique_ptr<OBDirectoryImp> imp) : mImp(std::move(imp)) {}

    OBDirectorySpec GetDirectorySpec() const override { return mImp->GetSpec(); }
    // Ends in "/"; "" for an empty location.
    std::string GetPath() const override { return mImp->GetPath(); }
    std::string GetName() const override { return mImp->GetName(); }
    int GetKind() const override;
    bool IsFile() const override { return false; }
    bool IsWritable() const override { return mImp->IsWritable(); }
    bool Equals(const OBFileSysObj& other) const override;

    OBFile GetFile(const std::string& name, int kind) { return mImp->GetFile(name, kind); }
    // Creates nothing.
    OBFile FileNamed(const std::string& name) const { return OBFile(*this, name); }
    bool DeleteItem(const std::string& name) { return mImp->DeleteItem(name); }
    OBDirectory GetSubdirectory(const std::string& name) const { return mImp->GetSubdirectory(name); }
    // In a folder that does not exist: an empty location, and nothing is created.
    OBDirectory CreateSubdirectory(const std::string& name);
    OBDirectoryImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<OBDirectoryImp> mImp;
};
