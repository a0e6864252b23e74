/*
 * Opens a glossary window over a small glossary and checks where its words land, which entry an id
 * selects and which background the mode gives. Open stores the glossary and mode in the shared app
 * before it makes the window; ShowPage then draws an entry, and Placed reads the drawn words back
 * as "word@x,y".
 */
#include "advice/ui/GlossaryWindow.h"

#include "advice/ui/TextButton.h"
#include "platform/rbframework/Canvas.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/StaticText.h"
#include "tests/advice/ui/AdviceWindowFixture.h"

#include <QImage>

using advice::Document;
using advice::GlossaryWindow;

namespace {

class GlossaryWindowTest : public AdviceWindowTest {
protected:
    // A glossary window opened in `mode` over a glossary holding one entry, "3", with `text`.
    GlossaryWindow& Open(const std::string& text, std::int32_t mode = 2)
    {
        auto glossary = std::make_shared<Document>();
        // Entry "0" is what an id that is no number falls back to.
        glossary->AddPage("0", "Zero", "zero");
        glossary->AddPage("3", "Beat", text);
        app.glossary = std::move(glossary);
        app.mode = mode;
        // Destroys the window of an earlier call, so references to that one end here.
        glossaryWindow = std::make_unique<GlossaryWindow>();
        glossaryWindow->Show();
        return *glossaryWindow;
    }
    std::vector<std::string> Placed() const
    {
        std::vector<std::string> placed;
        for (const DrawnText& word : WordsOn(glossaryWindow->G()))
            placed.push_back(word.text + "@" + std::to_string(word.x) + "," + std::to_string(word.y));
        return placed;
    }
    void TearDown() override
    {
        // Without this the window would live until the fixture's destructor, after the base class
        // has already cleaned up.
        glossaryWindow.reset();
        AdviceWindowTest::TearDown();
    }

    std::unique_ptr<GlossaryWindow> glossaryWindow;
};

using Placements = std::vector<std::string>;

} // namespace

TEST_F(GlossaryWindowTest, OpensCentredOverTheDisplayWithLabelAndClose)
{
    GlossaryWindow& glossary = Open("word");
    glossary.CentreOver(*window);
    EXPECT_EQ(glossary.Title(), "Glossary");
    EXPECT_EQ(glossary.Width(), 464);
    EXPECT_EQ(glossary.Height(), 360);
    EXPECT_EQ(glossary.Left(), window->Left() + (window->Width() - 464) / 2);
    EXPECT_EQ(glossary.Top(), window->Top() + (window->Height() - 360) / 2);
    EXPECT_EQ(glossary.TitleField().Text(), "Label:");
    EXPECT_EQ(glossary.ClosePB().GetText(), "Close");
    EXPECT_EQ(glossary.ClosePB().Left(), 378);
    EXPECT_TRUE(glossary.ClosePB().Visible());
    EXPECT_EQ(glossary.RightMargin(), 449);
    EXPECT_EQ(glossary.PageCanvas().Backdrop()->Width(), 459);

    // Calls the handler directly with the button as its sender; no mouse event is involved.
    glossary.ClosePB().IsPushed(glossary.ClosePB());
    EXPECT_TRUE(glossary.IsClosed());
}

// Characters are 10 wide and lines 15 high: the first baseline is at 45 and a word with its space must end
// by 449.
TEST_F(GlossaryWindowTest, WordsWrapAtTheRightMarginAndOnlyLFEndsALine)
{
    // 42 characters start at 10, end at 430 and reach 440 with their space, so they stay. With 43
    // the space ends at 450, past 449, and the word moves down 22 to 67, where it is placed
    // although it is no shorter there.
    const std::string fits(42, 'f');
    const std::string spaceOver(43, 's');
    // "one" ends at 40 and its space at 50, where "two" starts, so the second space adds nothing.
    // Each line feed adds 30, which puts "b" after an empty line at 45 + 60 = 105. A carriage
    // return is a character like the others: "a\rb" is 30 wide and "c" follows at 50.
    const struct {
        const char* name;
        std::string text;
        Placements placed;
    } cases[] = {
        {"words and lines", "one  two \nthree", {"one@10,45", "two@50,45", "three@10,75"}},
        {"empty line", "a\n\nb", {"a@10,45", "b@10,105"}},
        {"carriage return stays", "a\rb c", {"a\rb@10,45", "c@50,45"}},
        {"word and space fit", fits, {fits + "@10,45"}},
        {"trailing space over", spaceOver, {spaceOver + "@10,67"}},
        {"wraps after a word", "ab " + fits, {"ab@10,45", fits + "@10,67"}},
    };
    for (const auto& c : cases) {
        GlossaryWindow& glossary = Open(c.text);
        glossary.ShowPage("3");
        EXPECT_EQ(Placed(), c.placed) << c.name;
        EXPECT_EQ(glossary.TitleField().Text(), "Beat") << c.name;
    }
}

TEST_F(GlossaryWindowTest, AnIdThatIsNoNumberShowsEntryZeroAndNoGlossaryShowsNothing)
{
    GlossaryWindow& glossary = Open("word");
    glossary.ShowPage("beat");
    EXPECT_EQ(glossary.TitleField().Text(), "Zero");
    EXPECT_EQ(Placed(), Placements{"zero@10,45"});

    GlossaryWindow& empty = Open("word");
    // Taken away after the window opened, so ShowPage has nothing to look in and the label keeps
    // its first text.
    app.glossary.reset();
    empty.ShowPage("3");
    EXPECT_EQ(empty.TitleField().Text(), "Label:");
    EXPECT_TRUE(Placed().empty());
    EXPECT_EQ(empty.ClosePB().GetText(), "Close");
}

TEST_F(GlossaryWindowTest, TheBackgroundFollowsTheMode)
{
    const QRgb black = app.Black()->Image().pixel(20, 200);
    const QRgb green = app.green()->Image().pixel(20, 200);
    // If both pictures had the same colour at this point, the comparisons below would prove
    // nothing.
    ASSERT_NE(black, green);
    for (const auto& [mode, expected] : {std::pair{0, black}, {1, green}, {2, black}, {3, black}}) {
        // The empty text leaves the background bare, and only mode 1 gives the green one.
        GlossaryWindow& glossary = Open("", mode);
        EXPECT_EQ(glossary.PageCanvas().Backdrop()->Image().pixel(20, 200), expected) << mode;
    }
}
