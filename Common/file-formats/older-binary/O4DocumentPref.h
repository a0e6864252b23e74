// The document display settings p1 to p12; never written.
#pragma once

#include "Common/file-formats/older-binary/O4NavigatorPrefPack.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

class O4DocumentPref : public O4Record<O4DocumentPref> {
public:
    // p1 to p11 at 0 to 10.
    std::array<std::int16_t, 11> values{};
    O4NavigatorPrefPack navigator;
    std::int16_t last = 0;

    void ReadFields(txeFileWalker* walker) override;
};
