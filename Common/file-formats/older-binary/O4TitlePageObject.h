// A string of the title page and where it stood.
#pragma once

#include "Common/file-formats/older-binary/O4FontPackObject.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <cstdint>
#include <string>

class O4TitlePageObject : public O4Record<O4TitlePageObject> {
public:
    O4FontPackObject font;
    std::string text;
    txeRect bounds{};

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
