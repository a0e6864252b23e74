// A name of a list; the record's name.
#pragma once

#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4NameObject : public O4Record<O4NameObject> {
public:
    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
