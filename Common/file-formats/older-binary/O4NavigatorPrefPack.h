// The navigator's settings, nested in the document settings; never written.
#pragma once

#include "Common/file-formats/older-binary/O4FontPackObject.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

class O4NavigatorPrefPack : public O4Record<O4NavigatorPrefPack> {
public:
    O4FontPackObject font;
    std::array<std::int16_t, 3> values{};
    txeRect bounds{};
    std::int16_t last = 0;

    void ReadFields(txeFileWalker* walker) override;
};
