// One insertion or deletion made as editing makes it, for tests that hold what an edit leaves against what a fresh
// build or measure gives.
#pragma once

#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"

#include <cstdint>
#include <string>

struct txeTestEdit {
    const char* name;
    std::int32_t at;
    std::string inserted;  // or, when empty, so many characters deleted
    std::int32_t deleted;

    void ApplyTo(txeMemory document) const
    {
        if (inserted.empty()) {
            const txeOffsetPair range{at, at + deleted};
            txeDeleteRange(document, &range, kTxeDrawNone);
        } else {
            txeInsertTyped(document, reinterpret_cast<const std::uint8_t*>(inserted.data()),
                           static_cast<std::int32_t>(inserted.size()), at, kTxeInputString, kTxeKeyPlain,
                           kTxeDrawNone);
        }
    }
};
