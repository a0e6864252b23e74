// The conversions the program shares: page counts, scene headings, texts for XML, style flags and a
// control's category style.
#include "tests/tagging/shell/ShellTestSupport.h"

#include "platform/rbframework/EditField.h"
#include "platform/rbframework/StaticText.h"
#include "platform/rbframework/Window.h"

#include <array>

namespace {

// Checks the application's conversions by feeding them values and comparing the results, mostly in
// tables. The conversions of texts, numbers and flags are static functions of App and need no
// set-up. Styling a control reads the document's categories, so those tests use a fixture with a
// started application and a window.
TEST(ConversionsTest, APageCountIsInEighths)
{
    // Whole pages count eight each and the fraction is added: "12 1/8" is 96 + 1 = 97. Text
    // without a number gives 0, and a count too large stops at the highest 32-bit value.
    const std::pair<const char*, std::int32_t> cases[] = {
        {"1 3/8", 11}, {"7", 56}, {"3/8", 3}, {"2 4/8", 20}, {"", 0},    {"10", 80},
        {"2 ", 16},    {"x", 0},  {"12 1/8", 97}, {"99999999999", 2147483647},
    };
    for (const auto& [pages, eighths] : cases)
        EXPECT_EQ(App::ConvertPageCount(pages), eighths) << pages;
}

// The rows the reports' own table of headings lacks.
TEST(ConversionsTest, AHeadingSplitsAtItsLastDash)
{
    const std::array<std::string, 4> cases[] = {
        {"INT. JOHN'S HOUSE - KITCHEN - NIGHT", "INT. ", "JOHN'S HOUSE - KITCHEN ", "NIGHT"},
        {"EXT. BEACH -- NIGHT", "EXT. ", "BEACH -", "NIGHT"},
        {"ext. garden - omitted", "", "ext. garden - omitted", ""},
    };
    for (const auto& testCase : cases) {
        // Starts with the heading followed by three "old" entries, so one comparison covers the
        // row and shows up a part left unwritten.
        std::array<std::string, 4> parts{testCase[0], "old", "old", "old"};
        App::SplitSceneText(testCase[0], parts[1], parts[2], parts[3]);
        EXPECT_EQ(parts, testCase) << testCase[0];
    }
}

TEST(ConversionsTest, TextsAndFlagsConvert)
{
    // The length of 14 is given because the text holds a zero byte, where a plain C string would
    // end. The literal is broken before c and d, which would otherwise be read as part of the hex
    // number.
    EXPECT_EQ(App::FilterTextForXML(std::string("a\0b\x0B" "c\x0C" "d\te\nf\rg\x8E", 14)), "abcd\te\nf\rg\x8E");
    EXPECT_EQ(App::FilterTextForXML(std::string("\x01\x0B", 2)), "");
    EXPECT_EQ(App::PurgeSmartQuotes("\xD2quoted\xD3"), "\xD2quoted\xD3");
    // Nonzero counts as true, negative numbers included.
    EXPECT_TRUE(App::IntToBool(-1));
    EXPECT_TRUE(App::IntToBool(2));
    EXPECT_FALSE(App::IntToBool(0));
    EXPECT_EQ(App::BoolToInt(true), 1);
    EXPECT_EQ(App::BoolToInt(false), 0);
}

class TextStyleTest : public ShellTest {
protected:
    TextStyleTest()
    {
        app.Init();
        window.SetWidth(200);
        window.SetHeight(100);
    }
    Window window;
};

TEST_F(TextStyleTest, AControlTakesItsCategorysStyleOrTheFirstCategorysForAnUnknownOne)
{
    auto& label = window.Add<StaticText>("label", "KNIFE");
    auto& field = window.Add<EditField>("field");
    // No category exists yet, so the label gets the default colour and no bold.
    app.SetTextStyle(label, 0);
    EXPECT_EQ(label.TextColor(), Color());
    EXPECT_FALSE(label.Bold());

    // The three numbers are flags for bold, italic and underline; the 7 shows that a flag need not
    // be 1 to be on.
    app.Doc().ZAZCategoryList.AddCategory("Props", Color(200, 0, 0), 1, 0, 7);
    app.Doc().ZAZCategoryList.AddCategory("Cast Members", Color(0, 0, 200), 0, 1, 0);
    const std::int32_t cast = app.Doc().ZAZCategoryList.GetCategoryByName("Cast Members");
    app.SetTextStyle(label, cast);
    EXPECT_EQ(label.TextColor(), Color(0, 0, 200));
    EXPECT_FALSE(label.Bold());
    EXPECT_TRUE(label.Italic());
    // No category has this id, so the field takes the style of Props, the first one added.
    app.SetTextStyle(field, 4711);
    EXPECT_EQ(field.TextColor(), Color(200, 0, 0));
    EXPECT_TRUE(field.Bold());
    EXPECT_FALSE(field.Italic());
    EXPECT_TRUE(field.Underline());
}

} // namespace
