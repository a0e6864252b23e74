#include "Common/script-document/compare/OBCommonSubsequence.h"

#include <algorithm>
#include <iterator>
#include <unordered_map>

namespace {

// Positions count from 1 in both sequences; 0 stands for "none".
struct Symbols {
    // Per old element, the number of its text among the new sequence's texts; 0 for a text the new one lacks.
    std::vector<std::int32_t> ofOld;
    // Per symbol: 0, then the new positions holding it, ascending. Symbol 0 is matched nowhere.
    std::vector<std::vector<std::int32_t>> matches{{0, 0}};
};

Symbols NumberSymbols(const std::vector<std::string_view>& oldTexts, const std::vector<std::string_view>& newTexts)
{
    Symbols symbols;
    std::unordered_map<std::string_view, std::int32_t> numbers;
    for (std::size_t index = 0; index < newTexts.size(); ++index) {
        const auto [found, added] =
            numbers.try_emplace(newTexts[index], static_cast<std::int32_t>(symbols.matches.size()));
        if (added)
            symbols.matches.push_back({0});
        symbols.matches[static_cast<std::size_t>(found->second)].push_back(static_cast<std::int32_t>(index) + 1);
    }
    symbols.ofOld.reserve(oldTexts.size());
    for (const std::string_view text : oldTexts) {
        const auto found = numbers.find(text);
        symbols.ofOld.push_back(found == numbers.end() ? 0 : found->second);
    }
    return symbols;
}

// Row k of the lengths: the old positions that end a common subsequence of length k, each with the earliest new
// position it can be matched to there. Only those are kept: columns ascend, their values descend.
struct LengthEntry {
    std::int32_t column;
    std::int32_t value;
};
using LengthRow = std::vector<LengthEntry>;

// Row k from row k - 1 (empty for k = 1); empty when no subsequence is that long.
LengthRow NextRow(const LengthRow& previous, const Symbols& symbols, std::vector<std::size_t>& pointers,
                  std::int32_t newLength)
{
    // Each pointer starts at its symbol's last match; the bound below only falls along a row, so they only descend.
    pointers[0] = 1;
    for (std::size_t symbol = 1; symbol < pointers.size(); ++symbol)
        pointers[symbol] = symbols.matches[symbol].size() - 1;
    const std::int32_t first = previous.empty() ? 0 : previous.front().column;
    // The earliest new position a subsequence one shorter reaches before the current old position.
    std::int32_t bound = previous.empty() ? 0 : previous.front().value;
    std::size_t passed = previous.empty() ? 0 : 1;
    std::int32_t best = newLength + 1;
    LengthRow row;
    const auto oldLength = static_cast<std::int32_t>(symbols.ofOld.size());
    for (std::int32_t column = first + 1; column <= oldLength; ++column) {
        const auto symbol = static_cast<std::size_t>(symbols.ofOld[static_cast<std::size_t>(column - 1)]);
        const std::vector<std::int32_t>& matches = symbols.matches[symbol];
        std::size_t& pointer = pointers[symbol];
        while (matches[pointer - 1] > bound)
            --pointer;
        const std::int32_t match = matches[pointer];
        if (match < best && match > bound) {
            row.push_back({column, match});
            best = match;
        }
        if (passed < previous.size() && previous[passed].column == column)
            bound = previous[passed++].value;
    }
    return row;
}

} // namespace

std::vector<std::int32_t> OBLongestCommonSubsequence(const std::vector<std::string_view>& oldTexts,
                                                     const std::vector<std::string_view>& newTexts)
{
    const Symbols symbols = NumberSymbols(oldTexts, newTexts);
    std::vector<std::size_t> pointers(symbols.matches.size());
    std::vector<LengthRow> rows;
    for (;;) {
        LengthRow row = NextRow(rows.empty() ? LengthRow() : rows.back(), symbols, pointers,
                                static_cast<std::int32_t>(newTexts.size()));
        if (row.empty())
            break;
        rows.push_back(std::move(row));
    }
    // From the longest length down, the last old position of each row before the one taken for the length above;
    // every entry of a row was reached from an entry left of it in the row below, so there always is one.
    std::vector<std::int32_t> positions(rows.size());
    std::int32_t limit = static_cast<std::int32_t>(oldTexts.size());
    for (std::size_t length = rows.size(); length > 0; --length) {
        const LengthRow& row = rows[length - 1];
        const auto after = std::upper_bound(row.begin(), row.end(), limit,
                                            [](std::int32_t column, const LengthEntry& entry) {
                                                return column < entry.column;
                                            });
        limit = std::prev(after)->column - 1;
        positions[length - 1] = limit;
    }
    return positions;
}
