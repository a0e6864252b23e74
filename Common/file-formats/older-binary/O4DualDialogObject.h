// Where a dual-dialogue block starts.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

// Carries one text offset, zero until it is read, which is the whole content of the record in both
// directions.
class O4DualDialogObject : public O4Record<O4DualDialogObject> {
public:
    std::int32_t offset = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
