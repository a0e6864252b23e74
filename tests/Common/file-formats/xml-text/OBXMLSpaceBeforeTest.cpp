/*
 * Checks the conversion between lines of space before a paragraph and points, which goes by the
 * line height of the font.
 */
#include "Common/file-formats/xml-text/OBXMLSpaceBefore.h"
#include "tests/Core/Common/FakeGraphicsFactory.h"

#include <gtest/gtest.h>

namespace {

// Fonts measure the line height the test sets.
class LineHeightFactory : public FakeGraphicsFactory {
public:
    explicit LineHeightFactory(int height) : mHeight(height) {}
    // The three parts add up to the height asked for: 12 is 9 + 3 + 0.
    OBFontMetrics GetFontMetrics(const OBFontSpec&) override { return {mHeight - 3, 3, 0}; }

private:
    int mHeight;
};

OBFontSpec Font(std::int32_t size)
{
    return OBFontSpec("Courier", size, 0, OBColor::Black(), OBColor::White(), 0, 0);
}

TEST(OBXMLSpaceBefore, LinesAreStoredAsPointsOfTheFontsLineHeight)
{
    const LineHeightFactory factory(12);
    EXPECT_EQ(OBXMLSpaceBefore::ToPoints(1, Font(12)), 12);
    EXPECT_EQ(OBXMLSpaceBefore::ToPoints(2, Font(12)), 24);
    // Rounds to the nearest line, with halves going up: 18 / 12 is 1.5 and gives 2, 17 / 12 is
    // about 1.4 and gives 1.
    EXPECT_EQ(OBXMLSpaceBefore::ToLines(18, Font(12)), 2);
    EXPECT_EQ(OBXMLSpaceBefore::ToLines(17, Font(12)), 1);
    EXPECT_EQ(OBXMLSpaceBefore::ToLines(0, Font(12)), 0);
}

TEST(OBXMLSpaceBefore, AFontWithoutALineHeightCountsItsSize)
{
    const LineHeightFactory factory(0);
    EXPECT_EQ(OBXMLSpaceBefore::ToLines(20, Font(10)), 2);
    EXPECT_EQ(OBXMLSpaceBefore::ToPoints(2, Font(10)), 20);
    // With neither a height nor a size to divide by, the points come back unchanged.
    EXPECT_EQ(OBXMLSpaceBefore::ToLines(20, Font(0)), 20);
}

} // namespace
