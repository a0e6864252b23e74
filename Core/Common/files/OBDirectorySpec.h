// Names a place where a folder is or may be; copies share one platform implementation.
#pragma once

#include <memory>
#include <string>

class OBDirectorySpecImp {
public:
    virtual ~OBDirectorySpecImp() = default;

    virtual bool Exists() const = 0;
    // Always ends in "/"; empty for a folder spec that names no place.
    virtual std::string GetPath() const = 0;
    // Throws std::bad_cast for an implementation of another kind.
    virtual bool Equals(const OBDirectorySpecImp& other) const = 0;
};

// An empty folder spec has an empty path, does not exist and equals only another empty one.
class OBDirectorySpec {
public:
    OBDirectorySpec() = default;
    explicit OBDirectorySpec(std::unique_ptr<OBDirectorySpecImp> imp) : mImp(std::move(imp)) {}

    std::string GetPath() const { return mImp ? mImp->GetPath() : std::string(); }
    bool Exists() const { return mImp && mImp->Exists(); }
    bool Equals(const OBDirectorySpec& other) const;
    OBDirectorySpecImp* GetImp() const { return mImp.get(); }

private:
    std::shared_ptr<OBDirectorySpecImp> mImp;
};
