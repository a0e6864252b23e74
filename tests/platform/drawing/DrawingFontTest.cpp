#include "platform/drawing/DrawingFont.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QGuiApplication>
#include <QList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

using Drawing::Font;

TEST(DrawingFont, ScriptFamilySetsTenCharactersAnInchAndSixLinesAnInchAtTwelvePoints)
{
    const Font& font = Font::Get(Font::kScriptFamily, 0);
    EXPECT_EQ(font.Advance('M', 12), 7.2);
    EXPECT_EQ(font.Width(std::string(60, 'x'), 12), 432.0);
    // Curly quotes and the ellipsis are single glyphs of the same width.
    EXPECT_EQ(font.Width("INT. HOUSE - DAY \xD2quoted\xD3\xC9", 12), font.Width(std::string(26, 'x'), 12));

    const auto info = font.Info(12);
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
    EXPECT_EQ(positions, (std::vector<double>{0, 6, 12, 12, 18}));
    EXPECT_EQ(font.GlyphIndex('\r'), 0u);
    EXPECT_NE(font.GlyphIndex('\xC9'), 0u);
}

namespace {

std::vector<std::int32_t> RoundedPositions(const Font& font, std::string_view roman, double size)
{
    std::vector<std::int32_t> rounded;
    for (const double position : font.Positions(roman, size))
        rounded.push_back(static_cast<std::int32_t>(std::lround(position)));
    return rounded;
}

} // namespace

// Sizes alternate so that each call finds the places of the size before it kept.
TEST(DrawingFont, FixedPitchPlacesAreThePositionsRounded)
{
    std::vector<std::string> texts = {"ab\rc", "\r\r", "INT. HOUSE - DAY\xC9", "INT.\rHOUSE\r\r - DAY\r",
                                      std::string(2500, 'x') + "\r" + std::string(1500, 'y')};
    // A byte of no width at each place of one group of sixteen and of two and a half, among letters, blanks and bytes
    // beyond ASCII.
    const std::string sixteen = "\xC9" "ab de~gh\xD2ijkl o";
    for (const std::string& letters : {sixteen, sixteen + sixteen + sixteen.substr(0, 8)}) {
        for (const char control : {'\r', '\t', '\x1F', '\x7F'}) {
            for (std::size_t at = 0; at <= letters.size(); ++at)
                texts.push_back(std::string(letters).insert(at, 1, control));
        }
    }
    // Every length up to three groups of sixteen and one, without a byte of no width.
    for (std::size_t length = 1; length <= 49; ++length)
        texts.push_back(std::string(length, 'q'));
    for (const int face : {0, int(Drawing::kBoldFace)}) {
        const Font& font = Font::Get(Font::kScriptFamily, face);
        for (const double size : {12.0, 10.0, 12.0, 13.0, 37.0, 9.5}) {
            for (const std::string_view roman : texts) {
                // Rounded from the text's start, then moved whole.
                const std::int32_t origin = roman.size() % 2 == 0 ? 0 : 95;
                std::vector<std::int32_t> places(roman.size() + 1, -1);
                ASSERT_TRUE(font.FixedPitchPlaces(roman, size, origin, places.data())) << size << ' ' << roman.size();
                std::vector<std::int32_t> expected = RoundedPositions(font, roman, size);
                for (std::int32_t& place : expected)
                    place += origin;
                EXPECT_EQ(places, expected) << size << ' ' << roman.substr(0, 20);
            }
        }
    }
}

TEST(DrawingFont, AFaceOfManyAdvancesIsNotMeasuredByCounting)
{
    for (const std::string& family : Font::InstalledFamilies()) {
        const Font& font = Font::Get(family, 0);
        if (font.Advance('i', 12) == font.Advance('M', 12))
            continue;
        std::int32_t places[10] = {};
        EXPECT_FALSE(font.FixedPitchPlaces("iMi", 12, 0, places)) << family;
        EXPECT_FALSE(font.FixedPitchPlaces("iiiiiiMi", 12, 0, places)) << family;
        return;
    }
    GTEST_SKIP() << "no proportional family installed";
}

TEST(DrawingFont, AFaceOfManyAdvancesCountsTextOfOneAdvance)
{
    for (const std::string& family : Font::InstalledFamilies()) {
        const Font& font = Font::Get(family, 0);
        std::int32_t one[2] = {};
        // The advance of the letter must be a whole number of design units.
        if (font.Advance('i', 12) == font.Advance('M', 12) || !font.FixedPitchPlaces("M", 12, 0, one))
            continue;
        for (const std::string_view roman : {"M", "MMM", "MMMM", "MM\rMMMMMM", "\rMMMMMMMMM\r\rMMMMM"}) {
            std::vector<std::int32_t> places(roman.size() + 1, -1);
            ASSERT_TRUE(font.FixedPitchPlaces(roman, 12, 7, places.data())) << family << ' ' << roman.size();
            std::vector<std::int32_t> expected = RoundedPositions(font, roman, 12);
            for (std::int32_t& place : expected)
                place += 7;
            EXPECT_EQ(places, expected) << family << ' ' << roman.size();
        }
        return;
    }
    GTEST_SKIP() << "no proportional family installed";
}

TEST(DrawingFont, UnknownFamiliesFallBackToTheScriptFamily)
{
    EXPECT_TRUE(Font::IsInstalled(Font::kScriptFamily));
    EXPECT_FALSE(Font::IsInstalled("No Such Family"));
    EXPECT_EQ(&Font::Get("No Such Family", 0), &Font::Get(Font::kScriptFamily, 0));
    const auto& families = Font::InstalledFamilies();
    EXPECT_TRUE(std::is_sorted(families.begin(), families.end()));
}

// Qt names a family twice when two foundries make it ("Nimbus Sans [urw]"), and lists symbol faces beside text ones.
TEST(DrawingFont, EachFamilyIsListedOnceByItsOwnNameAndWritesLatin)
{
    const auto& families = Font::InstalledFamilies();
    EXPECT_EQ(std::adjacent_find(families.begin(), families.end()), families.end());
    for (const std::string& family : families) {
        EXPECT_EQ(family.find('['), std::string::npos) << family;
        if (family == Font::kScriptFamily)
            continue;
        const auto systems = QFontDatabase::writingSystems(QString::fromStdString(family));
        EXPECT_TRUE(systems.contains(QFontDatabase::Latin) && !systems.contains(QFontDatabase::Symbol)) << family;
    }
}

// Ports take sizes in pixels, so text drawn in the interface size matches the widgets' own.
TEST(DrawingFont, TheInterfaceSizeIsTheInterfaceFontsPixelSize)
{
    QFont font = QGuiApplication::font();
    font.setPointSizeF(font.pointSizeF() > 0 ? font.pointSizeF() : 10);
    QGuiApplication::setFont(font);
    EXPECT_EQ(Font::InterfaceSize(), QFontInfo(font).pixelSize());
}

TEST(DrawingFont, OutlineFamiliesDrawEverySizeRealAndUnknownFamiliesNone)
{
    EXPECT_TRUE(Font::IsRealSize(Font::kScriptFamily, 12));
    EXPECT_TRUE(Font::IsRealSize(Font::kScriptFamily, 37));
    EXPECT_FALSE(Font::IsRealSize(Font::kScriptFamily, 0));
    EXPECT_FALSE(Font::IsRealSize("No Such Family", 12));
}
