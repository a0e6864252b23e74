// The printer settings a document stores with it: nothing, so it occupies an empty frame.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

class OBPrinterConfig : public OBStreamObject {
public:
    void Read(OBIStream&) override {}
    void Write(OBOStream&) const override {}
};
