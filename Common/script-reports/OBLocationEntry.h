// One scene heading as the location report collected it: its three parts in the order the chosen sort groups them,
// and where the heading stands in the script.
#pragma once

#include <cstdint>
#include <string>

struct OBLocationEntry {
    enum OBHeadingPart : std::int32_t { kNoPart = 0, kIntroPart = 1, kLocationPart = 2, kTimePart = 3 };

    // The first text whose kind is the one asked, else the third text whatever its kind.
    const std::string& PartText(std::int32_t kind) const;
    // By the three texts in order; equal texts compare equal.
    static bool Less(const OBLocationEntry& a, const OBLocationEntry& b);

    std::int32_t mFirstKind = kNoPart;
    std::string mFirst;
    std::int32_t mSecondKind = kNoPart;
    std::string mSecond;
    std::int32_t mThirdKind = kNoPart;
    std::string mThird;
    std::int32_t mPosition = 0;
};
