// The longest common subsequence of two sequences of texts, found by matching each old text against the places
// where the new sequence holds it, one length at a time.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

// The positions in the old sequence of the subsequence's elements, ascending; each is the first old element after
// the previous one with its text. Memory follows the number of matches recorded, not the common length times the old sequence's length.
std::vector<std::int32_t> OBLongestCommonSubsequence(const std::vector<std::string_view>& oldTexts,
                                                     const std::vector<std::string_view>& newTexts);
