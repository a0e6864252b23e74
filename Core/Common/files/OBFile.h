// One file, or the place of one, as the rest of the system asks about it; copies share the
// platform implementation.
#pragma once

#include "Core/Common/files/OBFileReplace.h"
#include "Core/Common/files/OBFileSysObj.h"

#include <cstdint>
#include <memory>
#include <string>

class OBDirectory;
class OBFileSpec;

class OBFileImp {
public:
    // Open's answer when another opener holds the file for writing.
    static constexpr std::int32_t kFileInUse = -49;

    virtual ~OBFileImp() = default;

    virtual OBDirectorySpec GetDirectorySpec() const = 0;
    virtual int GetKind() const = 0;
    virtual bool IsWritable() const = 0;
    // False when the target's folder is missing or the copy fails; nothing is left half written.
    virtual bool Copy(const OBFileSpec& target, OBFileReplace replace) const = 0;
    virtual std::string GetName() const = 0;
    virtual std::string GetPath() const = 0;
    // 0 when open, else the platform's error code or kFileInUse; 1 where files are not opened.
    virtual std::int32_t Open(bool forWriting);
    // Throws std::bad_cast for an implementation of another kind.
    virtual bool Equals(const OBFileImp& other) const = 0;

    // The registry's kind of the path's extension, which is lower-cased first.
    int GetKindFromExtension() const;
};

class OBFile : public OBFileSysObj {
public:
    explicit OBFile(const OBFileSpec& spec);
    // A folder that does not exist throws OBPathNotFoundException.
    OBFile(const OBDirectory& folder, const std::string& name);
    explicit OBFile(std::unique_ptr<OBFileImp> imp) : mImp(std::move(imp)) {}

    OBDirectorySpec GetDirectorySpec() const override { return mImp->GetDirectorySpec(); }
    std::string GetPath() const override { return mImp->GetPath(); }
    std::string GetName() const override { return mImp->GetName(); }
    int GetKind() const override { return mImp->GetKind(); }
    bool IsFile() const override { return true; }
    bool IsWritable() const override { return mImp->IsWritable(); }
    bool Equals(const OBFileSysObj& other) const override;
    virtual bool Copy(const OBFileSpec& target, OBFileReplace replace) const { return mImp->Copy(target, replace); }

    OBDirectory GetDirectory() const;
    OBFileImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<OBFileImp> mImp;
};
