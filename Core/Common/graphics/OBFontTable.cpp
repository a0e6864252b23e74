/*
 * Holds the font names in the order given and finds them by linear search. Instance builds the
 * shared table from the installed source, while tables made directly from a list are independent
 * of it.
 */
#include "Core/Common/graphics/OBFontTable.h"

#include <algorithm>

namespace {

OBFontTable::Source gSource = nullptr;

} // namespace

void OBFontTable::SetSource(Source source)
{
    gSource = source;
}

const OBFontTable& OBFontTable::Instance()
{
    // Initialised on the first call only, so SetSource has to run before it; a later source has no
    // effect on this table.
    static const OBFontTable table(gSource ? gSource() : std::vector<std::string>());
    return table;
}

OBFontTable::OBFontTable(const std::vector<std::string>& names)
{
    std::int32_t family = 0;
    // The family is the index plus one: the entry at index 0 has family 1.
    for (const std::string& name : names)
        mEntries.push_back(Entry{name, ++family, 0});
}

int OBFontTable::IndexOf(const std::string& name) const
{
    const auto found = std::find_if(mEntries.begin(), mEntries.end(),
                                    [&](const Entry& entry) { return entry.name == name; });
    return found == mEntries.end() ? -1 : static_cast<int>(found - mEntries.begin());
}

std::optional<OBFontTable::Entry> OBFontTable::At(int index) const
{
    if (index < 0 || index >= Count())
        return std::nullopt;
    return mEntries[static_cast<std::size_t>(index)];
}
