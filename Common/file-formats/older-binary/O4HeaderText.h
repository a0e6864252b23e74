// The header text as an engine file image.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>
#include <vector>

class O4HeaderText : public O4Record<O4HeaderText> {
public:
    std::vector<std::uint8_t> image;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
