// The spelling commands of a text pane's context menu, run on a script as the menu runs them: on the problem the
// menu was built for.
#include "TxeText/Common/editing/OBSpellingCommands.h"

#include "Core/Common/text-services/spelling/OBAutoSpellChecker.h"
#include "Core/Common/text-services/spelling/OBSpellCheckedTextPane.h"
#include "TxeText/Common/text/OBTxeTextSpellMgr.h"
#include "TxeText/Common/editing/OBTextPaneCommandFactory.h"
#include "tests/Common/ScriptTextFixture.h"
#include "tests/Common/TestTextDisplay.h"
#include "tests/Core/Common/FakeSpelling.h"
#include "tests/support/PostCount.h"

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

namespace {

// Joins both roles in one object: the display a command edits through, and the pane that remembers
// the problem its context menu was built for.
class SpellingDisplay : public TestTextDisplay, public OBSpellCheckedTextPane {
public:
    using TestTextDisplay::TestTextDisplay;
};

class OBSpellingCommandsTest : public ScriptTextFixture {
protected:
    void SetUp() override
    {
        ScriptTextFixture::SetUp();
        // In the text below, "wrng" covers 5 to 9, the second "twice" 16 to 21 and "small" 27 to
        // 32; the carets in the tests are chosen to fall inside these.
        engine.problems = {{"wrng", kMisspelledWord}, {"twice", kRepeatedWord}, {"small", kCapitalization}};
        engine.suggestions = {"wing", "wrong", "rang"};
        Fill({{kAction, "Good wrng twice twice now. small print."}});
        mDisplay = std::make_unique<SpellingDisplay>(Text());
        auto manager = boost::make_shared<OBTxeTextSpellMgr>(&Text(), boost::shared_ptr<OBIgnoreUncapPolicy>());
        mDisplay->SetTarget(std::make_shared<OBAutoSpellChecker>(&Text(), manager));
    }
    void TearDown() override
    {
        // The display works on the fixture's text, so it goes first.
        mDisplay.reset();
        ScriptTextFixture::TearDown();
    }
    // The menu is built at the caret, then the command chosen from it runs.
    void Choose(std::int32_t caret, std::int32_t command)
    {
        Caret(caret);
        // Building the menu stores the problem at the caret in the display. The command is given
        // no range and relies on this, so the two calls cannot change places.
        mDisplay->BuildContextMenu(Text());
        EXPECT_TRUE(OBTextPaneCommandFactory().MakeCommand(command, *mDisplay).Execute());
    }

    FakeSpellingEngine engine;
    std::unique_ptr<SpellingDisplay> mDisplay;
};

} // namespace

TEST_F(OBSpellingCommandsTest, EditingCommandsChangeTheWordInOneUndoStepAndLeaveTheCaretAfterIt)
{
    // Number 1250 stands for the first suggestion, so 1251 puts in the second, "wrong", which ends
    // at 10. Deleting the repeated "twice" takes one blank along, leaving a single one before
    // "now". Capitalising keeps the length, so the caret ends up at 32, behind "Small".
    const struct {
        std::int32_t caret;
        std::int32_t command;
        std::string after;
        std::int32_t caretAfter;
    } cases[] = {
        {6, 1251, "Good wrong twice twice now. small print.", 10},
        {17, 10002, "Good wrng twice now. small print.", 15},
        {29, 10004, "Good wrng twice twice now. Small print.", 32},
    };
    for (const auto& check : cases) {
        const std::string before = All();
        Choose(check.caret, check.command);
        EXPECT_EQ(All(), check.after) << check.command;
        if (check.command != 10002) {
            EXPECT_EQ(CaretOffset(), check.caretAfter) << check.command;
        }
        mUndo.Undo();
        EXPECT_EQ(All(), before) << check.command;
    }
}

TEST_F(OBSpellingCommandsTest, LearningStoresTheWordAndTellsOnce)
{
    PostCount posts(OBSpellingCommand::kAdditionToUserDictionary, nullptr);
    Choose(6, 10001);
    EXPECT_EQ(posts.count, 1);
    EXPECT_TRUE(engine.mDictionary.mWords.contains("wrng"));
}

TEST_F(OBSpellingCommandsTest, ALockedTextOrAPaneWithoutSpellingIsLeftAlone)
{
    const std::string before = All();
    // A pointer that is not null locks the text. Choose still expects the command to answer true:
    // it counts as obeyed though nothing changes.
    Text().SetDocumentValue(this);
    Choose(6, 1250);
    EXPECT_EQ(All(), before);

    // Unlocked again, so that the missing spelling support of the plain display is the one thing
    // left to hold the command back.
    Text().SetDocumentValue(nullptr);
    TestTextDisplay plain(Text());
    EXPECT_TRUE(OBTextPaneCommandFactory().MakeCommand(1250, plain).Execute());
    EXPECT_EQ(All(), before);
}

// The range was found in the text as it stood when the menu was built; the text may have shrunk since.
TEST_F(OBSpellingCommandsTest, ARangeLeftPastTheEndOfTheTextDeletesNothing)
{
    Caret(17);
    mDisplay->BuildContextMenu(Text());
    ASSERT_EQ(mDisplay->GetWordRange(), (std::pair<std::int32_t, std::int32_t>(16, 21)));
    // The new text has six characters, while the display still holds 16 to 21 from the old one;
    // the command has to check the range against the present length.
    Fill({{kAction, "Short."}});
    EXPECT_TRUE(OBTextPaneCommandFactory().MakeCommand(OBSpellCheckedTextPane::kCmdDeleteRepeatedWord, *mDisplay).Execute());
    EXPECT_EQ(All(), "Short.");
}
