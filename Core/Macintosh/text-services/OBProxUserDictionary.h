// The user's own words for one spelling language: "User Dictionary.obdct" in the user's folder for the language,
// UTF-8, a word a line. The speller is taught every word it holds. A file that exists but cannot be read, or holds
// a word Mac OS Roman cannot show, is never written over: the dictionary then stays closed.
#pragma once

#include "Core/Common/text-services/spelling/OBUserDictionary.h"

#include <filesystem>
#include <string>
#include <vector>

class LinguisticSpeller;

class OBProxUserDictionary : public OBUserDictionary {
public:
    static constexpr char kFileName[] = "User Dictionary.obdct";

    // Makes the folder when it is missing; never throws a file error.
    explicit OBProxUserDictionary(const std::filesystem::path& folder);

    // The speller learns every word held, and from then on every word added or removed.
    void Teach(LinguisticSpeller& speller);

    // Stores the word without the stop and the apostrophes around it; false when it could not be saved.
    bool AddWord(const std::string& word) override;
    // Removes the word exactly as given.
    void RemoveWord(const std::string& word) override;
    std::vector<std::string> GetWords() const override { return mWords; }
    // Rewrites the file whole.
    void SetWords(const std::vector<std::string>& words) override;
    bool IsOpen() const override { return mOpen; }
    // Whether the dictionary holds the word as it stands.
    bool Holds(const std::string& word) const;

private:
    // Far more than the words a user teaches; a larger file is left alone, never saved over.
    static constexpr std::size_t kMostBytes = 4 * 1024 * 1024;

    // False when the file cannot be read whole.
    bool Load();
    bool Save() const;

    std::filesystem::path mFile;
    LinguisticSpeller* mSpeller = nullptr;
    std::vector<std::string> mWords;
    bool mOpen = false;
};
