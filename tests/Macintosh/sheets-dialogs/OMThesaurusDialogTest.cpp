// The program's thesaurus over a new script, with the English thesaurus that ships.
#include "Macintosh/sheets-dialogs/OMThesaurusDialog.h"

#include "Core/Common/strings/OBStringResource.h"
#include "Macintosh/sheets-dialogs/OMThesaurusTxeTextPP.h"
#include "Macintosh/script-window/OMTxeScrollerPP.h"
#include "platform/framework/LScrollBar.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "platform/framework/LCommander.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <gtest/gtest.h>

namespace {

// Each test starts from a script whose text it sets itself and from a dialog opened by the menu
// command, so the lookup of the selected word is exercised along with the dialog.
class OMThesaurusDialogTest : public FindScriptFixture {
protected:
    // The dialog is one shared instance. This destructor runs before the base fixture's, so the
    // dialog goes while the script and application it works on still exist, and no history is
    // carried into the next test.
    ~OMThesaurusDialogTest() override { OMThesaurusDialog::Discard(); }

    OMThesaurusDialog& Open(const char* paragraph, int caret)
    {
        SetScriptParagraphs(mScript->GetScript(), {{OBElement::kAction, paragraph}});
        // The caret must be placed before the command is obeyed, because the dialog takes its
        // first word from the selection. In "A big dog." offset 3 falls between the b and the i of
        // "big", so a caret inside a word is enough.
        Text().SetSelection(OBRangeSpec(caret), 0);
        mApp.ObeyCommand(kCmdThesaurus, nullptr);
        EXPECT_NE(OMThesaurusDialog::Instance(), nullptr);
        return *OMThesaurusDialog::Instance();
    }
    static std::string Results(OMThesaurusDialog& dialog)
    {
        return dialog.GetResults().GetText(gDocumentRangeSpec, false, true);
    }
};

TEST_F(OMThesaurusDialogTest, TheWordAtTheSelectionIsLookedUpAndKeptOnceAtTheTopOfTheHistory)
{
    ASSERT_NE(mScript, nullptr);
    OMThesaurusDialog& dialog = Open("A big dog.", 3);
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetWord(), "big");
    EXPECT_NE(Results(dialog).find("large"), std::string::npos) << Results(dialog);

    dialog.SetWord("small");
    dialog.LookUp();
    // The history ignores case: after "big", "small" and "Big" it holds two words, with the latest
    // spelling moved to the top.
    dialog.SetWord("Big");
    dialog.LookUp();
    EXPECT_EQ(dialog.GetHistory().Words(), (std::vector<std::string>{"Big", "small"}));

    // Keys typed into the results change nothing.
    const std::string before = Results(dialog);
    EventRecord key{};
    key.what = keyDown;
    key.message = 'x';
    // The pane reports the key as handled although it leaves the text alone.
    EXPECT_TRUE(dialog.GetResultsPane().HandleKeyPress(key));
    EXPECT_EQ(Results(dialog), before);

    // A word it lacks shows the heading of no meanings.
    dialog.SetWord("qzxwv");
    dialog.LookUp();
    // Searching backwards from position 0 can match only at the very start, so this asks whether
    // the results begin with the heading.
    EXPECT_EQ(Results(dialog).rfind(OBStringResource(65012).GetString(), 0), 0U) << Results(dialog);
}

TEST_F(OMThesaurusDialogTest, ResultsTallerThanThePaneScrollToTheirEnd)
{
    ASSERT_NE(mScript, nullptr);
    OMThesaurusDialog& dialog = Open("A big dog.", 3);
    auto* scroller = dynamic_cast<OMTxeScrollerPP*>(dialog.GetResultsPane().GetSuperView());
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(scroller->TextPane(), &dialog.GetResultsPane());
    OBTxeText& results = dialog.GetResults();
    // Stops the test if the text fits, since a maximum of 0 on both sides would make the next
    // comparison prove nothing.
    ASSERT_GT(results.MaxScrollPosition().mY, 0) << "the results of \"big\" are longer than the pane";
    EXPECT_EQ(scroller->GetVScrollbar()->GetMaxValue(), results.MaxScrollPosition().mY);
}

TEST_F(OMThesaurusDialogTest, ReplacePutsTheChosenTermInPlaceOfTheWordAsOneUndoStepAndCloses)
{
    ASSERT_NE(mScript, nullptr);
    OMThesaurusDialog& dialog = Open("A big dog.", 3);
    const std::string results = Results(dialog);
    const std::size_t large = results.find("large");
    ASSERT_NE(large, std::string::npos);
    // The end of the range is exclusive: "large" has five letters, so it runs from its offset to
    // that offset plus 5.
    dialog.GetResults().SetSelection(OBRangeSpec(static_cast<int>(large), static_cast<int>(large) + 5), 0);
    // The looked-up word is still "big", so the "large" expected below can only come from the
    // selection in the results.
    LCommander::SwitchTarget(&dialog.GetResultsPane());
    dialog.ListenToMessage(OMThesaurusDialog::kReplaceMessage, nullptr);
    EXPECT_EQ(All(), "A large dog.");
    EXPECT_FALSE(dialog.IsVisible());
    // A single undo has to bring back the whole sentence, so removing the old word and inserting
    // the new one must count as one step.
    mScript->Undo();
    EXPECT_EQ(All(), "A big dog.");

    // The next command makes a new dialog, with an empty history.
    Text().SetSelection(OBRangeSpec(3), 0);
    mApp.ObeyCommand(kCmdThesaurus, nullptr);
    ASSERT_NE(OMThesaurusDialog::Instance(), nullptr);
    EXPECT_EQ(OMThesaurusDialog::Instance()->GetHistory().Words(), (std::vector<std::string>{"big"}));
}

TEST_F(OMThesaurusDialogTest, ReplaceInALockedScriptOnlyBeeps)
{
    ASSERT_NE(mScript, nullptr);
    OMThesaurusDialog& dialog = Open("A big dog.", 3);
    dialog.SetWord("large");
    // This is what locks the script for the test. It is cleared again before the checks, so the
    // fixture is taken down with an unlocked text.
    Text().SetDocumentValue(&dialog);
    const int beeps = mUser.Beeps();
    dialog.Replace();
    Text().SetDocumentValue(nullptr);
    EXPECT_EQ(mUser.Beeps(), beeps + 1);
    EXPECT_EQ(All(), "A big dog.");
}

} // namespace

TEST_F(OMThesaurusDialogTest, EachMeaningShowsItsPartOfSpeechAndItsListsUnderTheirLabelsInTheirOrder)
{
    ASSERT_NE(mScript, nullptr);
    // An empty paragraph offers no word, so the dialog opens with empty results, which must
    // already have the default size.
    OMThesaurusDialog& dialog = Open("", 0);
    EXPECT_EQ(dialog.GetResults().GetFontDesc(gDocumentRangeSpec).GetSize(), OMThesaurusDialog::kResultsDefaultSize)
        << "nothing looked up yet";
    dialog.SetWord("happy");
    dialog.LookUp();
    const std::string results = Results(dialog);
    // Paragraphs end in a carriage return and an empty one closes each meaning. A label without
    // words is left out, as Synonyms is in the first meaning. Only the start is compared, so more
    // meanings may follow.
    EXPECT_EQ(results.rfind("1) (adj) Antonyms: unhappy\rRelated words: cheerful, content, contented, elated, euphoric, "
                            "felicitous, glad, joyful, joyous\rSimilar words: blessed, blissful, bright, golden, "
                            "halcyon, laughing, prosperous, riant\r\r2) (adj) Synonyms: felicitous\rSimilar words: "
                            "fortunate\r\r",
                            0),
              0U)
        << results;
}
