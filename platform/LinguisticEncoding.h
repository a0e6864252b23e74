// Converts words between the system's Mac OS Roman and a dictionary file's declared encoding.
#pragma once

#include <optional>
#include <string>
#include <string_view>

class LinguisticEncoding {
public:
    // Throws OBException when the dictionary declares an encoding we cannot convert.
    explicit LinguisticEncoding(std::string_view declaredName);

    std::string FromRoman(std::string_view roman) const;
    // Nothing when the word holds a character Mac OS Roman cannot show.
    std::optional<std::string> ToRoman(std::string_view dictionaryText) const;

private:
    enum class Kind { UTF8, Latin1 };
    Kind mKind;
};
