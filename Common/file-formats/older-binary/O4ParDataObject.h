// A paragraph run: its range, number text, label and bookmark.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4ParDataObject : public O4Record<O4ParDataObject> {
public:
    std::int32_t start = 0;
    std::int32_t end = 0;
    std::string first;
    std::string second;
    std::string third;
    std::int32_t value = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
