// The base of every persistent object: it writes its fields in a fixed order and reads them back.
#pragma once

#include <cstdint>

class OBIStream;
class OBOStream;

class OBStreamObject {
public:
    OBStreamObject() = default;
    explicit OBStreamObject(std::int32_t id) : mID(id) {}
    OBStreamObject(const OBStreamObject&) = default;
    OBStreamObject& operator=(const OBStreamObject&) = default;
    virtual ~OBStreamObject() = default;

    // Replaces the fields from the stream; fields the stream lacks keep their values.
    virtual void Read(OBIStream& stream) = 0;
    virtual void Write(OBOStream& stream) const = 0;

    // The identifier that data streams put in front of the object's frame; -1 for none.
    std::int32_t GetID() const { return mID; }
    void SetID(std::int32_t id) { mID = id; }

private:
    std::int32_t mID = -1;
};

// Acts on stream objects handed to it one at a time.
class OBStreamObjectVisitor {
public:
    virtual ~OBStreamObjectVisitor() = default;
    virtual void Visit(OBStreamObject* object) = 0;
};
