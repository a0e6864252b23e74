// Gives an object with several bases one canonical address to compare by. Bases that
// share an identity derive from this class virtually.
#pragma once

class OBIdentityObject {
public:
    virtual ~OBIdentityObject() = default;

    // The same value from whichever base the caller reached the object through.
    const void* GetIdentity() const { return this; }
};
