// The text's two display colours and values no longer used.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4OmbrelData : public O4Record<O4OmbrelData> {
public:
    txeColor first{};
    txeColor second{};
    txeRect bounds{};
    std::int16_t shortValue = 0;
    std::int32_t longValue = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
