// A run of deleted text.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

// Holds the offset and revision of one deletion; both stay zero until ReadFields takes them, in
// stored order, from a walker.
class O4DeletionDataObject : public O4Record<O4DeletionDataObject> {
public:
    std::int32_t offset = 0;
    std::int16_t revision = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
