// A script-note definition; its name is the record's name.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4NoteMarker : public O4Record<O4NoteMarker> {
public:
    std::int16_t marker = 0;
    std::int32_t active = 0;
    std::int16_t unused = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
