/*
 * Asks text spans over one fixed text how long they are, whether they begin or end with a carriage
 * return and which paragraphs their ends lie in.
 */
#include "Core/Common/text-services/OBTextSpan.h"

#include "Core/Common/text-services/OBRangeSpec.h"
#include "tests/support/MemoryText.h"

#include <gtest/gtest.h>

namespace {

TEST(OBTextSpanTest, EndsOfTheSelection)
{
    // The returns sit at 3 and 7: {3, 4} is a return alone and sets both flags, {3, 3} is empty
    // and sets neither, and {5, 9} has its return inside.
    const struct {
        int start, end;
        bool startsWithReturn, endsWithReturn;
    } cases[] = {{3, 3, false, false}, {0, 4, false, true}, {3, 6, true, false}, {3, 4, true, true}, {5, 9, false, false}};
    for (const auto& test : cases) {
        MemoryText text("One\rTwo\rEnd");
        text.SelectWithoutAnchor(test.start, test.end);
        const OBTextSpan span(text);
        EXPECT_EQ(span.Length(), test.end - test.start);
        EXPECT_EQ(span.StartsWithReturn(), test.startsWithReturn) << test.start << "-" << test.end;
        EXPECT_EQ(span.EndsWithReturn(), test.endsWithReturn) << test.start << "-" << test.end;
    }
}

TEST(OBTextSpanTest, ParagraphsAtItsEnds)
{
    MemoryText text("One\rTwo\rEnd");
    const OBTextSpan middle(text, OBRangeSpec(1, 5));
    // A paragraph takes in its closing return, so the first one ends at 4.
    EXPECT_EQ(middle.ParagraphAtStart(), (OBGenericRange<int>{0, 4}));
    EXPECT_EQ(middle.ParagraphAtEnd(), (OBGenericRange<int>{4, 8}));
    EXPECT_FALSE(middle.EndsInLastParagraph());

    // The last paragraph has no mark.
    EXPECT_TRUE(OBTextSpan(text, OBRangeSpec(9, 11)).EndsInLastParagraph());
    EXPECT_TRUE(OBTextSpan(text, OBRangeSpec(2, 9)).EndsInLastParagraph());
}

} // namespace
