// An editing operation of a script's text as the collaboration delegate is offered it: its name, and the value
// the delegate is told with it.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

#include <cstdint>
#include <string>

class OBBaseToken : public OBStreamObject {
public:
    explicit OBBaseToken(std::string name, std::int32_t value = 1) : mName(std::move(name)), mValue(value) {}

    // Tokens travel one way: nothing is read back.
    void Read(OBIStream&) override {}
    // The name; kinds with arguments write them after it.
    void Write(OBOStream& stream) const override;

    const std::string& Name() const { return mName; }
    std::int32_t Value() const { return mValue; }

private:
    std::string mName;
    std::int32_t mValue;
};
