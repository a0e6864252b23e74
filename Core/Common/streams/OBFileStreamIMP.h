// The byte store of file streams: an open OBFileStream that the caller keeps alive.
#pragma once

#include "Core/Common/streams/OBStreamIMP.h"

class OBFileStream;

class OBFileStreamIMP : public OBStreamIMP {
public:
    explicit OBFileStreamIMP(OBFileStream& file) : mFile(file) {}

    std::int32_t GetPosition() const override;
    // Moving beyond the end of the file is a fault of the caller: OBAssert.
    void SetPosition(std::int32_t position) override;
    std::int32_t GetSize() const override;
    void SetSize(std::int32_t size) override;
    void Read(void* buffer, std::int32_t count) override;
    void Write(const void* bytes, std::int32_t count) override;

private:
    OBFileStream& mFile;
};
