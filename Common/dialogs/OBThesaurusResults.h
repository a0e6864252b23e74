// The thesaurus's answer for a word as formatted text: each meaning numbered, with its texts and its lists of words, or,
// for a word the thesaurus lacks, the words near it. Also finds the term a click in that text points at.
#pragma once

#include "Core/Common/values/OBGenericRange.h"

#include <cstdint>
#include <string>

class OBTxeText;

class OBThesaurusResults {
public:
    // Numbered strings of the results.
    static constexpr std::int32_t kNotFoundHeading = 65012;
    static constexpr std::int32_t kNearWordsLabel = 65013;
    static constexpr std::int32_t kNoNearWords = 65014;
    static constexpr std::int32_t kLabelSeparator = 65016;
    // The labels of the five lists of a meaning, in the order they show.
    static constexpr std::int32_t kSynonymsLabel = 65017;
    static constexpr std::int32_t kAntonymsLabel = 65020;
    static constexpr std::int32_t kRelatedLabel = 65018;
    static constexpr std::int32_t kSimilarLabel = 65019;
    static constexpr std::int32_t kCompareLabel = 65021;

    // Replaces the whole text; an empty word leaves it empty.
    static void Build(const std::string& word, OBTxeText& text);
    // The term around the caret: from the nearest ",", ":" or return on either side (the last term's when the caret
    // ends the text), without the characters before it that are no letter or digit; empty when none.
    static OBGenericRange<int> TermAt(const std::string& text, int caret);
};
