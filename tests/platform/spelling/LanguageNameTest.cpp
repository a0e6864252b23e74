/*
 * Runs a table of dictionary folder names through LanguageName::Of, from full locale codes to
 * names that come back unchanged.
 */
#include "platform/spelling/LanguageName.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// A dictionary's folder name and what the writer reads for it.
TEST(LanguageNameTest, AFolderNameReadsAsItsLanguageTerritoryAndVariant)
{
    // The language stands outside the brackets and the other parts inside, in folder order. xx_YY
    // comes back whole, not half translated.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ca", "Catalan"},
        {"ca_ES", "Catalan (Spain)"},
        {"ca_ES-valencia", "Catalan (Spain, valencia)"},
        {"de_DE_frami", "German (Germany, frami)"},
        {"sr_Latn_RS", "Serbian (Latin, Serbia)"},
        {"es_419", "Spanish (Latin America)"},
        {"English", "English"},
        {"xx_YY", "xx_YY"},
        {"", ""},
    };
    for (const auto& [base, name] : cases)
        EXPECT_EQ(LanguageName::Of(base), name) << base;
}

} // namespace
