// Searching one scene for a selected text, as the main window asks of every other scene.
#include "tagging/model/CurrentSelectionData.h"
#include "tagging/model/Document.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

constexpr std::int32_t kHeading = 3;
constexpr std::int32_t kAction = 2;
constexpr std::int32_t kCharacter = 4;

// A script whose settings put Scene Heading third; each pair is a paragraph's code and text, heading at 0.
class SceneSearchTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [name, code] :
             {std::pair{"General", 1}, {"Action", kAction}, {"Scene Heading", kHeading}, {"Character", kCharacter}})
            document.ScriptElementList.AddElement(name, code, 0, 0);
    }
    void Script(const std::vector<std::pair<std::int32_t, std::string>>& paragraphs)
    {
        // A test may set up several scripts in turn, so the paragraphs of the previous one must go
        // first.
        document.ParagraphList.FreeList();
        // IDs start at 100 so that a position and an ID cannot be confused: the paragraph at
        // position 1 has ID 101.
        std::int32_t id = 100;
        for (const auto& [code, text] : paragraphs)
            document.ParagraphList.AddParagraph("", "", "", id++, code, text);
    }
    // Searches the scene whose heading is at position 0 and puts a match into the shared
    // selection.
    bool Text(const std::string& text) { return document.ParagraphList.DoesSceneContainText(0, text, selection); }
    std::vector<std::int32_t> Found() const
    {
        return {selection.GetWhichField(), selection.GetParagraphID(), selection.GetSelStart(),
                selection.GetSelLength()};
    }

    Document document;
    CurrentSelectionData selection;
};

TEST_F(SceneSearchTest, TheTextIsFoundBeforeAStopOrBlankAnywhereInTheScenesBodyOnly)
{
    // The text need not start a word: "lamp" is found at 7 inside "oillamp". What follows matters,
    // so "a lamp" with nothing after it fails. Stops and brackets are taken literally, which is
    // why "Mr." does not match "MrX". An asterisk after the text does not prevent a match.
    const struct {
        std::string paragraph;
        std::string sought;
        bool found;
        std::int32_t start;
    } cases[] = {
        {"A LAMP.", "lamp", true, 2},  {"a lamp, lit", "lamp", true, 2}, {"the oillamp here", "lamp", true, 7},
        {"a lamp", "lamp", false, 0},  {"Mr. Bo", "Mr.", true, 0},       {"MrX Bo", "Mr.", false, 0},
        {"a ( b", "(", true, 2},       {"[x] y", "[x]", true, 0},        {"lamp* x", "lamp", true, 0},
    };
    for (const auto& each : cases) {
        // The heading has "LAMP" followed by a blank and would match if it were searched, so "a
        // lamp" and the like would wrongly succeed.
        Script({{kHeading, "INT. LAMP SHOP "}, {kAction, each.paragraph}});
        // Removes the previous case's match, so that the values below can come only from this
        // search.
        selection.SetClear();
        EXPECT_EQ(Text(each.sought), each.found) << each.paragraph << " / " << each.sought;
        if (each.found) {
            EXPECT_EQ(Found(), (std::vector<std::int32_t>{1, 101, each.start,
                                                          static_cast<std::int32_t>(each.sought.size())}))
                << each.paragraph;
        }
    }
}

TEST_F(SceneSearchTest, TheSceneEndsAtTheNextHeadingAndTheFieldCountsFromItsHeading)
{
    Script({{kHeading, "EXT. A"}, {kAction, "x"}, {kAction, "y"}, {kAction, "a lamp."}, {kHeading, "EXT. B"},
            {kAction, "b bulb."}});
    EXPECT_TRUE(Text("lamp"));
    // The match is in the third paragraph after the heading: field 3, ID 103, start 2, length 4.
    EXPECT_EQ(Found(), (std::vector<std::int32_t>{3, 103, 2, 4}));
    EXPECT_EQ(selection.GetSelText(), "lamp");

    selection.SetCurrentSelection(7, 7, 7, 7, "kept");
    EXPECT_FALSE(Text("bulb"));
    // A search that fails leaves the caller's selection as it was.
    EXPECT_EQ(Found(), (std::vector<std::int32_t>{7, 7, 7, 7}));
    // Position 4 is the second heading, so its own scene is searched. Position 5 is an action
    // paragraph that does contain the text, but a search has to start at a heading; a negative
    // position finds nothing either.
    EXPECT_TRUE(document.ParagraphList.DoesSceneContainText(4, "bulb", selection));
    EXPECT_FALSE(document.ParagraphList.DoesSceneContainText(5, "bulb", selection));
    EXPECT_FALSE(document.ParagraphList.DoesSceneContainText(-2, "bulb", selection));
}

TEST_F(SceneSearchTest, AnElementStartsOnItsTextAndACharacterIsSoughtInActionOnlyWhenAutoTagged)
{
    Script({{kHeading, "INT. ROOM"}, {kAction, "  BOB enters."}, {kCharacter, "  BOBBY (V.O.)"}});
    // Clears the shared selection before each search, so one result cannot pass for the next.
    auto element = [&](const std::string& text, std::int32_t type, std::int32_t autoTag) {
        selection.SetClear();
        return document.ParagraphList.DoesSceneContainElement(0, text, type, autoTag, selection);
    };
    // With the preference at 1 the action comes into play, and BOB is found there after two
    // blanks: field 1, start 2, length 3.
    EXPECT_TRUE(element("Bob", kCharacter, 1));
    EXPECT_EQ(Found(), (std::vector<std::int32_t>{1, 101, 2, 3}));
    // With 0 the action is passed over and the character paragraph matches. "Bob" is accepted at
    // the front of "BOBBY", so a character needs no stop or blank after it.
    EXPECT_TRUE(element("Bob", kCharacter, 0));
    EXPECT_EQ(Found(), (std::vector<std::int32_t>{2, 102, 2, 3}));
    // Another kind of element needs a stop or blank after it and is sought in action whatever the preference.
    EXPECT_TRUE(element("enters", kAction, 0));
    // The two leading blanks count towards the start: "enters" begins at 6, after "  BOB ".
    EXPECT_EQ(Found(), (std::vector<std::int32_t>{1, 101, 6, 6}));
    // "BOBB" occurs just in "BOBBY", where a Y follows and not a stop or blank.
    EXPECT_FALSE(element("BOBB", kAction, 0));
    EXPECT_FALSE(element("(", kCharacter, 0));
}

} // namespace
