// The words the user taught the spelling engine.
#pragma once

#include <string>
#include <vector>

class OBUserDictionary {
public:
    virtual ~OBUserDictionary() = default;
    // False when the word could not be kept.
    virtual bool AddWord(const std::string& word) = 0;
    virtual void SetWords(const std::vector<std::string>& words) = 0;
    virtual std::vector<std::string> GetWords() const = 0;
    virtual void RemoveWord(const std::string& word) = 0;
    // False when the file could not be opened: learning then keeps nothing.
    virtual bool IsOpen() const = 0;
};
