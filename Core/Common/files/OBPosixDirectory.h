// A folder named by its POSIX path.
#pragma once

#include "Core/Common/files/OBDirectory.h"

// Adds no data of its own to the base class: existence and write permission are looked up on disk
// at each call.
class OBPosixDirectory : public OBDirectoryImp {
public:
    using OBDirectoryImp::OBDirectoryImp;

    OBFile GetFile(const std::string& name, int kind) override;
    bool DeleteItem(const std::string& name) override;
    std::string GetName() const override;
    OBDirectory GetSubdirectory(const std::string& name) const override;
    // Also answers a folder that is already there.
    OBDirectory CreateSubdirectory(const std::string& name) override;
    bool IsWritable() const override;

private:
    std::string PathOf(const std::string& name) const;
};
