// A font and its paragraph alignment, nested in other records.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4FontPackObject : public O4Record<O4FontPackObject> {
public:
    std::string fontName;
    std::int16_t pointSize = 0;
    std::int32_t styleBits = 0;
    txeColor colour{};
    std::int16_t alignment = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
