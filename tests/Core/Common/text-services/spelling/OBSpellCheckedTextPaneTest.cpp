// The spelling items of a contextual click: which problem the caret is on, and what the menu offers for it.
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBSpellCheckDocData.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/Core/Common/MarkedText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// One menu item cut down to the command and enabled state the tests compare. The item's text is
// left out, so tests that care about it read the menu directly.
struct Shown {
    int command;
    bool enabled;
    bool operator==(const Shown&) const = default;
};

// GoogleTest finds this operator through the type's own namespace, so it must stay beside Shown.
// Without it a failed comparison would print raw bytes. A disabled item prints as {61558
// disabled}.
std::ostream& operator<<(std::ostream& stream, const Shown& item)
{
    return stream << "{" << item.command << (item.enabled ? "" : " disabled") << "}";
}

class OBSpellCheckedTextPaneTest : public testing::Test {
protected:
    explicit OBSpellCheckedTextPaneTest()
    {
        engine.problems = {{"wrng", kMisspelledWord}, {"twice", kRepeatedWord}, {"small", kCapitalization}};
        // Twelve suggestions are more than the nine commands 1250 to 1258 can carry, so a menu
        // that failed to cut the list would show.
        for (int index = 0; index < 12; ++index)
            engine.suggestions.push_back("s" + std::to_string(index));
    }
    void Show(const std::string& contents)
    {
        // The order matters: the spell check is built on the text, and the checker holds a raw
        // pointer to that text beside the shared spell check. The pane then shares ownership of
        // the checker.
        text = std::make_unique<MarkedText>(contents);
        spellCheck.reset(new TextSpellCheck(*text, &docData));
        pane.SetTarget(std::make_shared<OBAutoSpellChecker>(text.get(), spellCheck));
    }
    std::vector<Shown> MenuAt(int offset)
    {
        // Equal start and end make a caret, not a selection. The call also leaves the pane's
        // context range set for this offset, which later checks read.
        text->SelectWithoutAnchor(offset, offset);
        std::vector<Shown> shown;
        for (const OBContextMenuItem& item : pane.BuildContextMenu(*text))
            shown.push_back({item.command, item.enabled});
        return shown;
    }

    // Members are destroyed in reverse order: the pane drops its checker before the spell check,
    // the text, the document data and the engine go.
    FakeSpellingEngine engine;
    OBSpellCheckDocData docData;
    std::unique_ptr<MarkedText> text;
    boost::shared_ptr<TextSpellCheck> spellCheck;
    OBSpellCheckedTextPane pane;
};

const Shown kSeparator{0, true};

std::vector<Shown> MisspeltItems()
{
    // A separator, three commands and a second separator fill indexes 0 to 4, so the suggestions
    // start at index 5.
    std::vector<Shown> items{kSeparator, {10000, true}, {10001, true}, {10003, true}, kSeparator};
    for (int command = 1250; command <= 1258; ++command)
        items.push_back({command, true});
    return items;
}

} // namespace

TEST_F(OBSpellCheckedTextPaneTest, TheItemsFollowTheKindOfProblemAtTheCaret)
{
    Show("Good wrng twice small words.");
    // In this text "wrng" covers 5 to 9, "twice" 10 to 15 and "small" 16 to 21. Caret 9 stands
    // behind the last letter of "wrng" and still belongs to it, so the end of a range counts as a
    // hit. Caret 2 is in a correct word and gives the empty range with one disabled item.
    const struct {
        int caret;
        OBGenericRange<int> context;
        std::vector<Shown> items;
    } cases[] = {
        {2, OBSpellResult::None().mRange, {kSeparator, {61558, false}}},
        {7, {5, 9}, MisspeltItems()},
        {9, {5, 9}, MisspeltItems()},
        {12, {10, 15}, {kSeparator, {10000, true}, {10002, true}}},
        {18, {16, 21}, {kSeparator, {10000, true}, {10004, true}}},
    };
    for (const auto& check : cases) {
        EXPECT_EQ(MenuAt(check.caret), check.items) << "caret " << check.caret;
        // Read after MenuAt, because building the menu is what moves the context range to the
        // problem found.
        EXPECT_EQ(pane.GetContextRange(), check.context) << "caret " << check.caret;
    }
}

TEST_F(OBSpellCheckedTextPaneTest, SuggestionsAreTheEnginesFirstNineForTheWordInOrder)
{
    Show("A wrng word.");
    text->SelectWithoutAnchor(3, 3);
    const std::vector<OBContextMenuItem> menu = pane.BuildContextMenu(*text);
    // Five leading items and nine suggestions. The size is asserted first so that the indexes
    // below stay within the menu.
    ASSERT_EQ(menu.size(), 14u);
    EXPECT_EQ(menu[5].text, "s0");
    EXPECT_EQ(menu[13].text, "s8");
}

TEST_F(OBSpellCheckedTextPaneTest, TheSearchStartsAtTheParagraphOfAHundredCharactersBeforeTheCaret)
{
    // This paragraph is 8 + 120 + 5 = 133 characters long, more than the look-behind of 100, so a
    // caret near its end and one in its middle start the search in different paragraphs.
    const std::string third = "charlie " + std::string(120, 'y') + " wrng";
    Show("alpha\rbravo " + std::string(60, 'x') + "\r" + third);
    const int thirdStart = text->TextLength() - static_cast<int>(third.size());
    const auto checked = [this](const std::string& word) {
        return std::find(engine.mChecked.begin(), engine.mChecked.end(), word) != engine.mChecked.end();
    };

    // The caret is before the last letter of "wrng", offset 132 of the paragraph. A hundred
    // characters back is offset 32, still in the same paragraph, so the one before it is not read.
    EXPECT_EQ(MenuAt(text->TextLength() - 1), MisspeltItems());
    EXPECT_FALSE(checked("bravo")) << "the caret's paragraph holds the look-behind";

    // The engine keeps adding to its list of checked words, so words from the first menu must go
    // before the second is judged.
    engine.mChecked.clear();
    // From offset 50 a hundred characters back lies 50 before the paragraph's start, inside the 66
    // characters of "bravo" and its run of x. The search starts at "bravo" and leaves "alpha"
    // alone.
    EXPECT_EQ(MenuAt(thirdStart + 50), (std::vector<Shown>{kSeparator, {61558, false}}));
    EXPECT_TRUE(checked("bravo"));
    EXPECT_FALSE(checked("alpha"));
}

TEST_F(OBSpellCheckedTextPaneTest, WithoutACheckerNothingAndWithoutASpellerTheDisabledItemSaysSo)
{
    // SetTarget has not been called yet, so the menu stays empty although the text holds a
    // misspelt word.
    MarkedText plain("A wrng word.");
    EXPECT_TRUE(pane.BuildContextMenu(plain).empty());

    Show("A wrng word.");
    // Turned off after the checker was built, so the menu has to notice the missing speller at the
    // time it is asked for.
    engine.mAvailable = false;
    text->SelectWithoutAnchor(3, 3);
    const std::vector<OBContextMenuItem> menu = pane.BuildContextMenu(*text);
    ASSERT_EQ(menu.size(), 2u);
    EXPECT_FALSE(menu[1].enabled);
    EXPECT_EQ(menu[1].text, OBStringResource(OBSpellCheckedTextPane::kUnavailableString).GetString());
    EXPECT_NE(menu[1].text, OBStringResource(OBSpellCheckedTextPane::kNoProblemString).GetString());
}

TEST_F(OBSpellCheckedTextPaneTest, TheWordRangeIsTheContextRangeReadWithoutAnyEffect)
{
    using Pair = std::pair<std::int32_t, std::int32_t>;
    // A pane that never built a menu answers (0, 0). Asking twice shows that reading does not
    // change the answer.
    const OBSpellCheckedTextPane fresh;
    EXPECT_EQ(fresh.GetWordRange(), Pair(0, 0));
    EXPECT_EQ(fresh.GetWordRange(), Pair(0, 0));

    Show("Good wrng twice.");
    // Called for its effect on the context range; the items themselves are not needed.
    MenuAt(7);
    EXPECT_EQ(pane.GetWordRange(), Pair(5, 9));
    EXPECT_EQ(pane.GetWordRange(), Pair(pane.GetContextRange().mStart, pane.GetContextRange().mEnd));
}
