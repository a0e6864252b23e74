// A revision set; its name is the record's name.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4RevisionObject : public O4Record<O4RevisionObject> {
public:
    txeColor colour{};
    std::int16_t unused = 0;
    std::int16_t identifier = 0;
    std::int32_t value = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
