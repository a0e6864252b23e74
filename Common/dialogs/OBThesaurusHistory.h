// The words the thesaurus looked up, most recent first, each once (letter case aside), at most ten.
#pragma once

#include <string>
#include <vector>

class OBThesaurusHistory {
public:
    static constexpr std::size_t kMostWords = 10;

    // The word goes to the top; an earlier look-up of it leaves, and so does the oldest beyond ten.
    void Add(const std::string& word);
    const std::vector<std::string>& Words() const { return mWords; }

private:
    std::vector<std::string> mWords;
};
