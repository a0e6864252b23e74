// The byte store of memory streams: a view of an OBMemObject that the caller keeps alive.
#pragma once

#include "Core/Common/streams/OBMemObject.h"
#include "Core/Common/streams/OBStreamIMP.h"

class OBMemStreamIMP : public OBStreamIMP {
public:
    explicit OBMemStreamIMP(OBMemObject& memory) : mMemory(memory) {}

    std::int32_t GetPosition() const override { return mMemory.GetPosition(); }
    void SetPosition(std::int32_t position) override { mMemory.SetPosition(position); }
    std::int32_t GetSize() const override { return mMemory.GetSize(); }
    void SetSize(std::int32_t size) override { mMemory.SetSize(size); }
    void Read(void* buffer, std::int32_t count) override { mMemory.Read(buffer, count); }
    void Write(const void* bytes, std::int32_t count) override { mMemory.Write(bytes, count); }

private:
    OBMemObject& mMemory;
};
