// A list's column widths from their text: entries separated by commas, each pixels ("40"), a percentage of
// the list's width ("10%") or a share of what pixels and percentages leave ("10*", "*" for one share).
// Columns without an entry take one share each. Widths are rounded so that they sum to the exact total.
#pragma once

#include <string_view>
#include <vector>

namespace ListboxColumnWidths {

std::vector<int> Compute(std::string_view widths, int columns, int total);

} // namespace ListboxColumnWidths
