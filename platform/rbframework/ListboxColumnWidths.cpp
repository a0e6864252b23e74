/*
 * Turns a list's width text into whole-pixel column widths. Parse reads one entry into a kind and
 * a value; Compute totals the kinds, then lays the columns end to end and takes each width as the
 * distance between two rounded edges.
 */
#include "platform/rbframework/ListboxColumnWidths.h"

#include "platform/rbframework/RBString.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace ListboxColumnWidths {

namespace {

struct Entry {
    double value = 1;
    enum class Kind { Pixels, Percent, Share } kind = Kind::Share;
};

Entry Parse(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    // A blank entry takes the defaults, one share, like a column with no entry.
    if (text.empty())
        return {};
    const double number = RBString::Val(text);
    if (text.back() == '*')
        return {text.size() == 1 ? 1.0 : std::max(number, 0.0), Entry::Kind::Share};
    if (text.back() == '%')
        return {std::max(number, 0.0), Entry::Kind::Percent};
    return {std::max(number, 0.0), Entry::Kind::Pixels};
}

} // namespace

std::vector<int> Compute(std::string_view widths, int columns, int total)
{
    std::vector<Entry> entries(static_cast<std::size_t>(std::max(columns, 0)));
    const std::vector<std::string> texts = widths.empty() ? std::vector<std::string>() : RBString::Split(widths, ",");
    for (std::size_t column = 0; column < entries.size() && column < texts.size(); ++column)
        entries[column] = Parse(texts[column]);

    double fixed = 0;
    double shares = 0;
    for (Entry& entry : entries) {
        // After this loop only Pixels and Share remain, which the loop below relies on.
        if (entry.kind == Entry::Kind::Percent)
            entry = {entry.value * total / 100.0, Entry::Kind::Pixels};
        (entry.kind == Entry::Kind::Pixels ? fixed : shares) += entry.value;
    }
    // With "40,10%,*", four columns and a total of 200, fixed is 60 and left 140, so the two
    // shares get 70 each.
    const double left = std::max(total - fixed, 0.0);

    // Each edge is rounded from the exact sum before it, so the rounding never accumulates.
    std::vector<int> result;
    double exact = 0;
    int edge = 0;
    for (const Entry& entry : entries) {
        exact += entry.kind == Entry::Kind::Pixels ? entry.value : (shares > 0 ? entry.value * left / shares : 0);
        // Three equal shares of 100 end at 33, 67 and 100, giving widths 33, 34 and 33.
        const int next = static_cast<int>(std::lround(exact));
        result.push_back(std::max(next - edge, 0));
        edge = std::max(next, edge);
    }
    return result;
}

} // namespace ListboxColumnWidths
