// A spelling language's name as the writer reads it, from a dictionary's base name: "ca_ES-valencia" is
// "Catalan (Spain, valencia)".
#pragma once

#include <string>

class LanguageName {
public:
    // The language, then its territory, script and any other part of the base in its order; the base itself when
    // its first part names no language.
    static std::string Of(const std::string& base);
};
