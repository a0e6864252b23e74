// Finds a timer's record by its owner in one of the time handler's lists.
#pragma once

#include <algorithm>
#include <iterator>

// The first record whose owner field holds `owner` (by identity), or the list's end.
template <class List, class Record, class Owner>
auto OBFindTimerRecord(const Owner* owner, List& list, Owner* Record::*ownerField)
{
    return std::find_if(std::begin(list), std::end(list),
                        [&](const Record& record) { return record.*ownerField == owner; });
}
