// One meaning of a word in the thesaurus: three texts about it, any of them empty, and its words in five lists, each
// sorted and without repeats.
#pragma once

#include <array>
#include <set>
#include <string>

struct OBThesaurusMeaning {
    // The kinds of word the thesaurus names.
    enum Kind { kSynonym = 0, kGenericTerm = 1, kRelatedTerm = 2, kSimilarTerm = 3, kAntonym = 4 };
    static constexpr std::size_t kListCount = 5;

    // In the thesaurus's order: a heading, a part of speech and a definition.
    std::array<std::string, 3> texts;
    // Lists 0 to 4 hold the kinds 0, 4, 2, 3 and 1.
    std::array<std::set<std::string>, kListCount> lists;

    static std::size_t ListOf(Kind kind)
    {
        static constexpr std::array<std::size_t, kListCount> kListOfKind{0, 4, 2, 3, 1};
        return kListOfKind[static_cast<std::size_t>(kind)];
    }
    void Add(Kind kind, std::string word) { lists[ListOf(kind)].insert(std::move(word)); }
};
