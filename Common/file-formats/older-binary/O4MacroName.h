// A macro; its name is the record's name.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

class O4MacroName : public O4Record<O4MacroName> {
public:
    std::array<std::string, 7> strings;
    std::int32_t value = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
