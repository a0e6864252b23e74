// Page layout, scene-number and revision-mark settings: the values L1 to L14.
#pragma once

#include "Common/file-formats/older-binary/O4FontPackObject.h"
#include "Common/file-formats/older-binary/O4PackObject.h"

#include <array>
#include <cstdint>
#include <string>

class O4PageLayout : public O4Record<O4PageLayout> {
public:
    static constexpr std::int32_t kValueCount = 14;

    O4FontPackObject font;

    // Value Ln, n from 1 to 14.
    std::int16_t L(std::int32_t n) const { return mValues.at(Slot(n)); }
    void SetL(std::int32_t n, std::int16_t value) { mValues.at(Slot(n)) = value; }

    void WriteFields(txeFileWalker* walker) const override;
    void ReadFields(txeFileWalker* walker) override;

private:
    static std::size_t Slot(std::int32_t n);

    std::array<std::int16_t, kValueCount> mValues{};
};
