// A character name, and whether it has been tagged automatically in the scene being shown.
#pragma once

#include <string>
#include <string_view>

struct ActionCharSearch {
    ActionCharSearch() = default;
    explicit ActionCharSearch(std::string_view name) : CharacterName(name) {}

    std::string CharacterName;
    bool UsedInThisScene = false;
};
