// The thesaurus's history of looked-up words and the term a click in its results points at.
#include "Common/dialogs/OBThesaurusHistory.h"
#include "Common/dialogs/OBThesaurusResults.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Words match without regard to case and the newest spelling wins, so BIG replaces big and moves
// to the top. Ten more words then push out BIG and small, leaving w9 down to w0.
TEST(OBThesaurusHistory, AWordLookedUpAgainKeepsOneEntryAtTheTopAndAnEleventhDropsTheOldest)
{
    OBThesaurusHistory history;
    history.Add("big");
    history.Add("small");
    history.Add("BIG");
    EXPECT_EQ(history.Words(), (std::vector<std::string>{"BIG", "small"}));

    for (int word = 0; word < 10; ++word)
        history.Add("w" + std::to_string(word));
    ASSERT_EQ(history.Words().size(), OBThesaurusHistory::kMostWords);
    EXPECT_EQ(history.Words().front(), "w9");
    EXPECT_EQ(history.Words().back(), "w0");
}

// Commas, colons and returns all end a term. Caret 31 sits between the comma and the blank before
// "large", and the range still starts at 32 and ends at 37, past the last letter. At the very end
// the two closing returns are skipped to reach "huge". Empty text gives an empty range.
TEST(OBThesaurusResults, AClickTakesTheTermBetweenCommasWithoutItsLeadingBlanks)
{
    const std::string text = "1) great in size\rSynonyms: big, large, huge\r\r";
    const struct {
        int caret;
        const char* term;
    } cases[] = {
        {33, "large"},                         // inside "large"
        {31, "large"},                         // on the blank before it
        {static_cast<int>(text.size()), "huge"}, // the very end
        {27, "big"},
        {20, "Synonyms"},
    };
    for (const auto& test : cases) {
        const OBGenericRange<int> term = OBThesaurusResults::TermAt(text, test.caret);
        EXPECT_EQ(text.substr(static_cast<std::size_t>(term.mStart), static_cast<std::size_t>(term.mEnd - term.mStart)),
                  test.term)
            << test.caret;
    }
    EXPECT_TRUE(OBThesaurusResults::TermAt("", 0).IsEmpty());
}

} // namespace
