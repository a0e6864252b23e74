// The ID an addition to a stored list takes: one above the highest while the stored lists can hold it, else the
// lowest that no record bears from the list's first ID on, as no list holds every ID.
#pragma once

#include "tagging/model/TagFormatException.h"

#include <algorithm>
#include <cstdint>
#include <vector>

template <typename Records, typename IDOf>
std::int32_t NextStoredID(std::int32_t highest, std::int32_t first, const Records& records, IDOf idOf)
{
    if (highest < TagFormatException::kHighestStoredID)
        return std::max(highest + 1, first);
    std::vector<std::int32_t> taken;
    for (const auto& record : records)
        taken.push_back(idOf(*record));
    std::sort(taken.begin(), taken.end());
    std::int32_t free = first;
    for (const std::int32_t id : taken)
        if (id == free)
            ++free;
    return free;
}
