// The words of a column's text as the page layout counts them: split at line feeds into paragraphs and at
// spaces into words, empty fields counting nothing, a leading tab 1, each word its length + 1 and each
// paragraph end 1. A link's offset is the count at the word where it starts.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct AdviceWord {
    std::size_t position; // in the column text
    int offset;
    int paragraph;
    std::string text;
};

inline std::vector<AdviceWord> AdviceWords(std::string_view column)
{
    std::vector<AdviceWord> words;
    int counter = 0;
    int paragraph = 0;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= column.size(); ++i) {
        if (i < column.size() && column[i] != ' ' && column[i] != '\n')
            continue;
        std::string_view field = column.substr(start, i - start);
        std::size_t position = start;
        if (!field.empty() && field[0] == '\t') {
            ++counter;
            field.remove_prefix(1);
            ++position;
        }
        if (!field.empty()) {
            words.push_back({position, counter, paragraph, std::string(field)});
            counter += static_cast<int>(field.size()) + 1;
        }
        if (i == column.size() || column[i] == '\n') {
            ++counter;
            ++paragraph;
        }
        start = i + 1;
    }
    return words;
}
