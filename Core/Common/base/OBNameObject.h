// A stream object with a name: the base of element definitions, named colours and characters.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBNameObject : public OBStreamObject {
public:
    OBNameObject() = default;
    explicit OBNameObject(std::string name);

    // The name as a plain string, without a field name; the id is left to the stream's framing.
    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    virtual std::string GetName() const { return mName; }
    // The name kept, for comparing without a copy.
    const std::string& Name() const { return mName; }
    virtual void SetName(const std::string& name) { mName = name; }

private:
    std::string mName;
};
