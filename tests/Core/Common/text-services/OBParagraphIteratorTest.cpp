/*
 * Checks the walk through a text paragraph by paragraph, each range including its closing mark.
 * The helper collects the ranges from a given offset until the iterator equals the end iterator.
 */
#include "Core/Common/text-services/OBParagraphIterator.h"

#include "Core/Common/text-services/OBTextPosition.h"
#include "tests/support/MemoryText.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<OBGenericRange<int>> Paragraphs(MemoryText& text, int from)
{
    std::vector<OBGenericRange<int>> visited;
    // An iterator built without a position is the end value.
    const OBParagraphIterator end(&text);
    for (OBParagraphIterator it(&text, OBTextPosition(from)); it != end; ++it)
        visited.push_back(*it);
    return visited;
}

} // namespace

TEST(OBParagraphIterator, VisitsEachParagraphWithItsMark)
{
    MemoryText text("one\rtwo\rthree");
    EXPECT_EQ(Paragraphs(text, 0), (std::vector<OBGenericRange<int>>{{0, 4}, {4, 8}, {8, 13}}));
    // Offset 5 lies inside the second paragraph, and the walk starts with that whole paragraph,
    // from 4.
    EXPECT_EQ(Paragraphs(text, 5), (std::vector<OBGenericRange<int>>{{4, 8}, {8, 13}}));
}

TEST(OBParagraphIterator, TextEndingWithAMarkHasNoEmptyLastParagraph)
{
    MemoryText text("a\rb\r");
    EXPECT_EQ(Paragraphs(text, 0), (std::vector<OBGenericRange<int>>{{0, 2}, {2, 4}}));
}

TEST(OBParagraphIterator, CopiesShareTheirPlace)
{
    MemoryText text("a\rb");
    OBParagraphIterator first(&text, OBTextPosition(0));
    const OBParagraphIterator copy = first;
    // Advancing one iterator moves its copy too, so a copy cannot serve as a bookmark.
    ++first;
    EXPECT_EQ(*copy, (OBGenericRange<int>{2, 3}));
    ++first;
    EXPECT_TRUE(copy == OBParagraphIterator(&text));
}
