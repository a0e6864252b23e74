/*
 * Checks the measurements that script pages depend on: a fixed advance in every face, line height,
 * exact positions and the fallback for families that are not installed. Widths are in points and
 * compared exactly, so rounding inside the font code would fail here.
 */
#include "platform/DrawingFont.h"

#include <gtest/gtest.h>

using Drawing::Font;

TEST(DrawingFont, ScriptFamilySetsTenCharactersAnInchAndSixLinesAnInchAtTwelvePoints)
{
    const Font& font = Font::Get(Font::kScriptFamily, 0);
    // Ten characters to an inch of 72 points make 7.2 points each, so 60 characters take 432.
    EXPECT_EQ(font.Advance('M', 12), 7.2);
    EXPECT_EQ(font.Width(std::string(60, 'x'), 12), 432.0);
    // Curly quotes and the ellipsis are single glyphs of the same width.
    EXPECT_EQ(font.Width("INT. HOUSE - DAY \xD2quoted\xD3\xC9", 12), font.Width(std::string(26, 'x'), 12));

    const auto info = font.Info(12);
    // A line of 12 points gives six lines to the inch. The widest advance, 7.2, is reported as the
    // whole number 7.
    EXPECT_EQ(info.ascent + info.descent + info.leading, 12);
    EXPECT_GT(info.ascent, info.descent);
    EXPECT_EQ(info.widMax, 7);
}

TEST(DrawingFont, EveryFaceOfTheScriptFamilyKeepsTheSameAdvance)
{
    for (int face : {0, int(Drawing::kBoldFace), int(Drawing::kItalicFace),
                     Drawing::kBoldFace | Drawing::kItalicFace | Drawing::kUnderlineFace})
        EXPECT_EQ(Font::Get(Font::kScriptFamily, face).Width("Fade in:", 12), 57.6) << face;
}

TEST(DrawingFont, PositionsAccumulateExactlyAndControlBytesTakeNoRoom)
{
    const Font& font = Font::Get(Font::kScriptFamily, 0);
    const auto positions = font.Positions("ab\rc", 10);
    // At size 10 a character advances 6 points and the return adds nothing, so four bytes give
    // five positions, the last being the total width.
    EXPECT_EQ(positions, (std::vector<double>{0, 6, 12, 12, 18}));
    EXPECT_EQ(font.GlyphIndex('\r'), 0u);
    EXPECT_NE(font.GlyphIndex('\xC9'), 0u);
}

TEST(DrawingFont, UnknownFamiliesFallBackToTheScriptFamily)
{
    EXPECT_TRUE(Font::IsInstalled(Font::kScriptFamily));
    EXPECT_FALSE(Font::IsInstalled("No Such Family"));
    // Comparing addresses shows that the fallback is the very same font object, not an equal copy.
    EXPECT_EQ(&Font::Get("No Such Family", 0), &Font::Get(Font::kScriptFamily, 0));
    const auto& families = Font::InstalledFamilies();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
}

TEST(DrawingFont, OutlineFamiliesDrawEverySizeRealAndUnknownFamiliesNone)
{
    EXPECT_TRUE(Font::IsRealSize(Font::kScriptFamily, 12));
    EXPECT_TRUE(Font::IsRealSize(Font::kScriptFamily, 37));
    EXPECT_FALSE(Font::IsRealSize(Font::kScriptFamily, 0));
    EXPECT_FALSE(Font::IsRealSize("No Such Family", 12));
}
