// The words the user taught the spelling engine.
#pragma once

#include <string>

class OBUserDictionary {
public:
    virtual ~OBUserDictionary() = default;
    // False when the word could not be kept.
    virtual bool AddWord(const std::string& word) = 0;
};
