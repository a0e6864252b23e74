// What files and folders have in common, so that folder walks can hand out both.
#pragma once

#include "Core/Common/files/OBDirectorySpec.h"

#include <string>

class OBFileSysObj {
public:
    virtual ~OBFileSysObj() = default;

    // A folder's own location; a file's containing folder.
    virtual OBDirectorySpec GetDirectorySpec() const = 0;
    virtual std::string GetPath() const = 0;
    virtual std::string GetName() const = 0;
    // A kind code of the file type registry; folders answer its folder kind.
    virtual int GetKind() const = 0;
    virtual bool IsFile() const = 0;
    virtual bool IsWritable() const = 0;
    // Files compare with files, folders with folders; otherwise std::bad_cast.
    virtual bool Equals(const OBFileSysObj& other) const = 0;
};
