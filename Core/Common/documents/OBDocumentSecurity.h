// A document's locked flag, stored in its binary form as one two-byte value.
#pragma once

#include "Core/Common/streams/OBStreamObject.h"

class OBDocumentSecurity : public OBStreamObject {
public:
    explicit OBDocumentSecurity(bool locked = false) : OBStreamObject(-1), mLocked(locked) {}

    bool IsLocked() const { return mLocked; }
    void SetLocked(bool locked) { mLocked = locked; }

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

private:
    bool mLocked;
};
