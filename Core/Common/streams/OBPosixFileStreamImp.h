// A file under a file stream, named by its path and reached through POSIX calls.
#pragma once

#include "Core/Common/streams/OBFileStream.h"

#include <string>

class OBPosixFileStreamImp : public OBFileStreamImp {
public:
    explicit OBPosixFileStreamImp(std::string path) : mPath(std::move(path)) {}
    OBPosixFileStreamImp(const OBPosixFileStreamImp&) = delete;
    OBPosixFileStreamImp& operator=(const OBPosixFileStreamImp&) = delete;
    ~OBPosixFileStreamImp() override;

    // System errors throw OBFileException with errno as the code.
    void Write(const void* bytes, std::int32_t count) override;
    void Read(void* buffer, std::int32_t count) override;
    std::int32_t GetPosition() const override;
    void SetPosition(std::int32_t position) override;
    std::int32_t GetSize() const override;
    void SetSize(std::int32_t size) override;
    void FlushVolume() override;
    // Writing creates a missing file; it never truncates an existing one.
    std::int32_t Open(OBFileStreamMode mode) override;
    void Close() override;

private:
    std::string mPath;
    int mDescriptor = -1;
};
