// Where a locked page starts, and its two level values.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4LockedDataObject : public O4Record<O4LockedDataObject> {
public:
    std::int32_t pageStart = 0;
    std::int16_t a = 0;
    std::int16_t b = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
