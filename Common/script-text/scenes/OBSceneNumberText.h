// The arithmetic of scene numbers, which are free text: a decimal number, optionally followed by a suffix.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace OBSceneNumberText {

// The number after the given one: 12 gives 13, A12 gives A13, 5A gives 5A1, and none gives 1.
std::string Next(std::string_view previous);

// A number that sorts after `previous` and before `next` without changing either: 5 and 6 give 5A, 5 and 5A give
// 5aA, 5A and 5B give 5AA. Nothing when either cannot be read as a number, when Next is the answer.
std::optional<std::string> Between(std::string_view previous, std::string_view next);

// The text without what follows its last ".", unless that "." stands first.
std::string_view WithoutDecimals(std::string_view number);

} // namespace OBSceneNumberText
