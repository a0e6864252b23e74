// What a script's text asks of the collaboration layer before it edits: whether an operation may happen here,
// and word that an accepted one is done.
#pragma once

#include <cstdint>

class OBBaseToken;

class OBSPTextCommandDelegate {
public:
    virtual ~OBSPTextCommandDelegate() = default;

    // Non-zero lets the operation go ahead locally; 0 drops it.
    virtual std::int32_t Delegate(OBBaseToken& token) = 0;
    // After an accepted operation, including one that failed with an exception.
    virtual void Finished(OBBaseToken& token) = 0;
};
