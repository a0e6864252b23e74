// A stream object with nothing in it: it fills the unused argument places of a delegate token.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

class OBNullStreamObject : public OBStreamObject {
public:
    void Read(OBIStream&) override {}
    void Write(OBOStream&) const override {}
};
