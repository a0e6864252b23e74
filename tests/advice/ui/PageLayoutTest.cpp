/*
 * Checks how the advice window turns a page into words at positions, and links into buttons or
 * styled text. PageOf builds a document with one page of one to three columns and its links, Show
 * displays it, and CanvasWords returns what was drawn, which Placed turns into short strings to
 * compare. Link buttons come from an array the window keeps, so a test looks at the same entries
 * after each Show.
 */
#include "tests/advice/ui/AdviceWindowFixture.h"

#include "platform/rbframework/CheckBox.h"

#include <string>
#include <tuple>
#include <vector>

using advice::Document;

namespace {

// Offset and length are text, counted the way the layout counts characters. In these tests type 0
// makes a button and type 4 draws the words bold.
struct PageLink {
    const char* offset;
    const char* length;
    std::int32_t type;
    std::int32_t column = 1;
};

// The two pages added first take the ids 0 and 1, so the id should be another number. `columns`
// needs one to three strings: any count but 1 or 2 is read as three. Every link leads to page "5".
std::shared_ptr<Document> PageOf(const std::string& id, const std::vector<std::string>& columns,
                                  const std::vector<PageLink>& links = {})
{
    auto document = std::make_shared<Document>();
    for (int other = 0; other < 2; ++other)
        document->AddPage(std::to_string(other), "Other", "");
    if (columns.size() == 1)
        document->AddPage(id, "Page", columns[0]);
    else if (columns.size() == 2)
        document->AddPage(id, "Page", columns[0], columns[1]);
    else
        document->AddPage(id, "Page", columns[0], columns[1], columns[2]);
    const Document::PageRef page = document->GetPage(std::stoi(id));
    for (const PageLink& link : links)
        page->AddLink(link.offset, link.length, "5", link.type, link.column, "");
    return document;
}

// "word@x,y", with "*" after a bold word and "/" after an italic one.
std::vector<std::string> Placed(const std::vector<DrawnText>& words)
{
    std::vector<std::string> placed;
    for (const DrawnText& word : words)
        placed.push_back(word.text + (word.bold ? "*" : "") + (word.italic ? "/" : "") + "@" +
                         std::to_string(word.x) + "," + std::to_string(word.y));
    return placed;
}

using Strings = std::vector<std::string>;

} // namespace

TEST_F(AdviceWindowTest, ColumnsShareTheWidthBetween30And610WithAGapBetweenThem)
{
    // The gap is 20 wide. Three columns leave 580 - 2 * 20 = 540, or 180 each: 30 to 210, 230 to
    // 410, 430 to 610. Column 0 stands for the full width, whatever the count.
    const std::pair<int, std::vector<std::pair<int, int>>> geometries[] = {
        {1, {{30, 610}}},
        {2, {{30, 310}, {330, 610}}},
        {3, {{30, 210}, {230, 410}, {430, 610}}},
    };
    for (const auto& [columns, margins] : geometries) {
        window->SetMargins(columns);
        EXPECT_EQ(window->LeftMargin(0), 30);
        EXPECT_EQ(window->RightMargin(0), 610);
        for (std::size_t c = 0; c < margins.size(); ++c) {
            EXPECT_EQ(window->LeftMargin(static_cast<int>(c) + 1), margins[c].first) << columns << " columns";
            EXPECT_EQ(window->RightMargin(static_cast<int>(c) + 1), margins[c].second) << columns << " columns";
        }
    }
}

// Characters 10 wide, lines 15 apart: the first baseline is 60 + 15, a wrapped line 22 lower, the next
// paragraph 30 lower.
TEST_F(AdviceWindowTest, WordsAreLaidOutWithWordWrap)
{
    // 57 characters and a space take 580 and end exactly at 610, so the word stays on the first
    // line. One character more sends it down to 97.
    const std::string fits(57, 'a');
    const std::string overflows(58, 'b');
    // The tab indents by 25 to 55. The long word and its space end at 595, "yy" needs 30 more with
    // its space and wraps, and the wrapped line keeps the indent. A new paragraph loses it, as
    // "ef" shows by starting at 30.
    const std::string indented = "\t" + std::string(53, 'x') + " yy";
    // Two spaces count as one, so "cd" follows "ab" at 60. After a full stop, question mark or
    // exclamation mark the gap is 10 wider: "Hi." ends at 60 and "yo" starts at 80 instead of 70.
    const std::tuple<const char*, std::vector<std::string>, Strings> cases[] = {
        {"words and paragraphs", {"Hello world\nfoo"}, {"Hello@30,75", "world@90,75", "foo@30,105"}},
        {"two spaces", {"ab  cd"}, {"ab@30,75", "cd@60,75"}},
        {"full stop", {"Hi. yo"}, {"Hi.@30,75", "yo@80,75"}},
        {"question mark", {"Hi? yo"}, {"Hi?@30,75", "yo@80,75"}},
        {"exclamation mark", {"Hi! yo"}, {"Hi!@30,75", "yo@80,75"}},
        {"tab", {"\tab cd\nef"}, {"ab@55,75", "cd@85,75", "ef@30,105"}},
        {"tab with a wrap", {indented}, {std::string(53, 'x') + "@55,75", "yy@55,97"}},
        {"exact fit", {fits + " c"}, {fits + "@30,75", "c@30,97"}},
        {"a pixel over", {overflows}, {overflows + "@30,97"}},
        {"empty line", {"a\n\nb"}, {"a@30,75", "b@30,135"}},
        {"two columns", {"a", "b"}, {"a@30,75", "b@330,75"}},
        {"three columns", {"a", "b", "c c"}, {"a@30,75", "b@230,75", "c@430,75", "c@450,75"}},
    };
    for (const auto& [name, columns, placed] : cases) {
        Show(PageOf("2", columns), 2, "2");
        EXPECT_EQ(Placed(CanvasWords()), placed) << name;
    }
}

TEST_F(AdviceWindowTest, OnePageOfTheScreenAdviceSetsItsParagraphsCloser)
{
    // The next paragraph is 20 lower here instead of 30. The second Show differs only in its
    // middle argument and brings back 30, so the page id alone does not decide it.
    Show(PageOf("191", {"a\nb"}), 1, "191");
    EXPECT_EQ(Placed(CanvasWords()), (Strings{"a@30,75", "b@30,95"}));
    Show(PageOf("191", {"a\nb"}), 2, "191");
    EXPECT_EQ(Placed(CanvasWords()), (Strings{"a@30,75", "b@30,105"}));
}

TEST_F(AdviceWindowTest, OffsetsCountCharactersTabsAndParagraphEnds)
{
    // A word counts its characters and one space, and a paragraph end counts one more. "world"
    // starts at 6, and 6 + 5 + 1 + 1 puts "foo" at 13. A doubled space counts once, so "cd" is at
    // 3, while a leading tab counts 1. Link offsets have to be counted the same way.
    const std::pair<const char*, Strings> cases[] = {
        {"Hello world\nfoo", {"0", "6", "13"}},
        {"ab  cd", {"0", "3"}},
        {"\tab cd\nef", {"1", "4", "8"}},
    };
    window->NumberCB().SetValue(true);
    for (const auto& [text, offsets] : cases) {
        Show(PageOf("2", {text}), 2, "2");
        Strings overlays;
        // The numbers are drawn 11 below the baselines at 75 and 105, which tells them apart from
        // the words.
        for (const DrawnText& drawn : CanvasWords())
            if (drawn.y == 75 + 11 || drawn.y == 105 + 11)
                overlays.push_back(drawn.text);
        EXPECT_EQ(overlays, offsets) << text;
    }
}

TEST_F(AdviceWindowTest, ANavigationLinkIsAButtonOverItsWords)
{
    Show(PageOf("2", {"Hello world"}, {{"6", "5", 0}}), 2, "2");
    const advice::LinkButton& button = *window->LinkButtonArray()[0];
    // The canvas leaves out the word that the button shows in its place.
    EXPECT_EQ(Placed(CanvasWords()), Strings{"Hello@30,75"});
    EXPECT_EQ(button.GetText(), "world");
    EXPECT_TRUE(button.Visible());
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.Left(), 90);
    EXPECT_EQ(button.Top(), 60);
    EXPECT_EQ(button.Width(), 50);
    EXPECT_EQ(button.Height(), 24);
    EXPECT_EQ(button.GetPage(), "5");

    // A length of 8 ends inside "there", yet the label takes the whole word. Only the first word
    // is left off the canvas; "there" is still drawn at 90, under the button that spans 30 to 140.
    Show(PageOf("2", {"Hello there friend"}, {{"0", "8", 0}}), 2, "2");
    EXPECT_EQ(button.GetText(), "Hello there");
    EXPECT_EQ(button.Width(), 110);
    EXPECT_EQ(Placed(CanvasWords()), (Strings{"there@90,75", "friend@150,75"}));
}

TEST_F(AdviceWindowTest, AStyledLinkDrawsItsWordsInItsStyleWithNoButton)
{
    Show(PageOf("2", {"aa bb cc"}, {{"0", "5", 4}}), 2, "2");
    EXPECT_EQ(Placed(CanvasWords()), (Strings{"aa*@30,75", "bb*@60,75", "cc@90,75"}));
    // The link still takes a button from the array and fills in its label, but the button stays
    // hidden.
    const advice::LinkButton& button = *window->LinkButtonArray()[0];
    EXPECT_FALSE(button.Visible());
    EXPECT_TRUE(button.Enabled());
    EXPECT_EQ(button.GetText(), "aa bb");
}

TEST_F(AdviceWindowTest, StyleCodesSetItalicBoldAndUnderline)
{
    // From 3 to 9 the code less 2 works as three bits: 1 is italic, 2 bold and 4 underline. Thus 7
    // gives 5, italic and underlined. Code 10 comes after all three were on, so it also shows that
    // they are switched off again.
    const std::tuple<int, bool, bool, bool> styles[] = {
        {2, false, false, false}, {3, true, false, false}, {4, false, true, false}, {5, true, true, false},
        {6, false, false, true},  {7, true, false, true},  {8, false, true, true},  {9, true, true, true},
        {10, false, false, false},
    };
    for (const auto& [style, italic, bold, underline] : styles) {
        window->SetLinkStyle(style);
        EXPECT_EQ(window->G().Italic(), italic) << style;
        EXPECT_EQ(window->G().Bold(), bold) << style;
        EXPECT_EQ(window->G().Underline(), underline) << style;
    }
}

TEST_F(AdviceWindowTest, OnlyTheFirstOfLinksAtOneOffsetInThePoolAndItsColumnStartsAStretch)
{
    // The second link repeats an offset already taken, and the third belongs to column 2 of a page
    // that has only one.
    Show(PageOf("2", {"Hello world"}, {{"6", "5", 0}, {"6", "5", 0}, {"0", "5", 0, 2}}), 2, "2");
    EXPECT_TRUE(window->LinkButtonArray()[0]->Visible());
    EXPECT_FALSE(window->LinkButtonArray()[1]->Visible());
    EXPECT_FALSE(window->LinkButtonArray()[2]->Visible());

    // 61 links beyond the end of the text come before the only one that could match. By then the
    // button array is used up, so "Hello" is drawn as plain text.
    std::vector<PageLink> links(61, PageLink{"999", "5", 0});
    links.push_back({"0", "5", 0});
    Show(PageOf("2", {"Hello world"}, links), 2, "2");
    EXPECT_EQ(Placed(CanvasWords()), (Strings{"Hello@30,75", "world@90,75"}));
    for (const advice::LinkButton* button : window->LinkButtonArray())
        EXPECT_FALSE(button->Visible());
}
