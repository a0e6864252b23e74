// The (MORE) and (CONT'D) settings.
#pragma once

#include "Common/file-formats/older-binary/O4FontPackObject.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

// Holds a nested font, four flags, four marks and a further flag. That one is a separate member
// because it is stored behind the marks, not with the others.
class O4MoreContinued : public O4Record<O4MoreContinued> {
public:
    O4FontPackObject font;
    std::array<std::int16_t, 4> flags{};
    std::array<std::string, 4> marks;
    std::int16_t lastFlag = 0;

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;
};
