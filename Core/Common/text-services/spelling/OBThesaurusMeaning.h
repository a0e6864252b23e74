// One meaning of a word in the thesaurus: its short definition and its synonyms.
#pragma once

#include <string>
#include <vector>

struct OBThesaurusMeaning {
    std::string definition;
    std::vector<std::string> synonyms;
};
