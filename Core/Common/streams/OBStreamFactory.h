// Makes the platform's file under a file stream for a file object.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/streams/OBFileStream.h"

#include <memory>

class OBFile;

class OBStreamFactory : public OBAbstractSingleton<OBStreamFactory> {
public:
    // The installed factory; the POSIX one is installed on first use when none was.
    static OBStreamFactory& Get();

    virtual std::unique_ptr<OBFileStreamImp> Create(const OBFile& file) = 0;
};
