// The names the language pane lets through to a file name or a command line: anything else a folder listing or a
// package list holds is not offered at all.
#pragma once

#include <string>

namespace SpellingNames {

// A dictionary's base name: letters, digits, "_" and "-" only, so it is one plain file name and never an option.
bool IsDictionaryBase(const std::string& name);
// A Debian package name: lower-case letters, digits, "+", "-" and "."; at least two, the first a letter or digit.
bool IsPackageName(const std::string& name);

} // namespace SpellingNames
