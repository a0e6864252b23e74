// The program's spelling panel over a new script, checked with the English dictionary that ships.
#include "Macintosh/palettes/OMSpellCheckDialog.h"

#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "Core/Common/text-services/spelling/OBSpellCheckEngine.h"
#include "Core/Common/text-services/spelling/OBUserDictionary.h"
#include "Macintosh/palettes/OMSpellingController.h"
#include "Macintosh/palettes/OMSpellingWindow.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "tests/Macintosh/WindowImages.h"
#include "platform/toolbox/Controls.h"
#include "tests/Macintosh/palettes/FindScriptFixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace {

using Range = std::pair<int, int>;
using Controller = OMSpellingController;

// Shared footing for the panel tests: it fills the script, places the selection, and reads or
// presses the panel's real controls. Offsets are half-open character positions in the script's
// text, so "recieve" in "We recieve" is 3 to 10.
class OMSpellCheckDialogTest : public FindScriptFixture {
protected:
    // Replaces the script with a single action paragraph and puts the caret at 0, so a check begun
    // straight afterwards runs from the top unless the test selects something else.
    void Paragraph(const char* text)
    {
        SetScriptParagraphs(mScript->GetScript(), {{OBElement::kAction, text}});
        Select(0, 0);
    }
    void Select(int start, int end) { Text().SetSelection(OBRangeSpec(start, end), 0); }
    Range Selection()
    {
        // The symbolic selection spec is resolved to plain numbers here, so that tests can compare
        // it with literal ranges.
        const OBGenericRange<int> selection = Text().RangeOf(gSelectionRangeSpec);
        return {selection.mStart, selection.mEnd};
    }
    // The panel the Spelling command made; opened without checking when there is none yet.
    static OMSpellCheckDialog& Panel()
    {
        if (OMSpellCheckDialog::Instance() == nullptr)
            OMShowSpellCheckDialog(false);
        return *OMSpellCheckDialog::Instance();
    }
    // Goes through Panel(), so reading a value opens the panel if there is none yet.
    Controller& Values() { return Panel().GetController(); }
    void Click(SInt32 id)
    {
        // Presses the control as the user would, and the whole action runs before this returns.
        // Any question the action raises therefore needs its answer queued before the call.
        dynamic_cast<QAbstractButton*>(Panel().GetWindow().GetControl(id).GetControlRef())->click();
    }
    std::string ButtonTitle(SInt32 id)
    {
        return dynamic_cast<QAbstractButton*>(Panel().GetWindow().GetControl(id).GetControlRef())->text().toStdString();
    }
    std::string Label(SInt32 id)
    {
        return dynamic_cast<QLabel*>(Panel().GetWindow().GetControl(id).GetControlRef())->text().toStdString();
    }
};

TEST_F(OMSpellCheckDialogTest, ACaretInsideAWordChecksFromItsStartAndASelectionFromItsFirstToItsLastWord)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("We recieve mail dayly.");
    // Offset 5 lies inside "recieve", so the check has to step back to 3 to see the whole word;
    // started at the caret it would see only a fragment.
    Select(5, 5);
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    ASSERT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Selection(), (Range{3, 10}));
    EXPECT_EQ(Values().GetString(Controller::kErrorWord), "recieve");
    EXPECT_EQ(Label(OMSpellingWindow::kProblemLabelID), Controller::ProblemLabel(kMisspelledWord));
    // Only the presence of "receive" is checked, not its place, so the order of the dictionary's
    // guesses doesn't matter here.
    const std::vector<std::string> guesses = Values().GetList(Controller::kGuesses);
    EXPECT_NE(std::find(guesses.begin(), guesses.end(), "receive"), guesses.end());

    // A selection from inside "recieve" to inside "mail": checks "recieve mail", then asks to go on.
    Select(5, 13);
    Panel().Start();
    // Both ends widen to whole words: 5 moves back to 3, where "recieve" begins, and 13 moves on
    // to 15, where "mail" ends. "dayly" at 16 stays outside.
    EXPECT_EQ(Panel().GetCheckRange().mStart, 3);
    EXPECT_EQ(Panel().GetCheckRange().mEnd, 15);
    // With no guess chosen the replacement is empty.
    Values().ChooseGuess(-1);
    EXPECT_EQ(Values().GetString(Controller::kReplacement), "");
}

TEST_F(OMSpellCheckDialogTest, ACheckFromTheTopEndsWithTheNoticeAndOneBegunLaterWrapsWhenTheUserAgrees)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("Nothing wrong here.");
    // The answer is queued first because the command asks its question while it is still running.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    // Exactly one question shows that a check begun at 0 goes straight to the closing notice, with
    // no offer to wrap round.
    ASSERT_EQ(mUser.Asked().size(), 1U);
    EXPECT_EQ(mUser.LastAsked().mMessage, OBOmbrelString(OBSpellCheckDialog::kCheckCompleteNotice));
    // Declining leaves the panel open and ready.
    EXPECT_TRUE(Panel().IsVisible());
    EXPECT_EQ(Values().GetString(Controller::kErrorWord), "");

    Paragraph("A recieve. All fine after.");
    // Offset 11 is the start of "All", past the only mistake at 2 to 9, so nothing is found before
    // the end of the text.
    Select(11, 11);
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    // With the panel open and no word pending, this button begins a new check from the caret;
    // while the panel is stopped on a word, the same button skips it.
    Click(OMSpellingWindow::kStartSkipID);
    EXPECT_EQ(mUser.LastAsked().mMessage, OBOmbrelString(OBSpellCheckDialog::kWrapMessage));
    // Agreeing to wrap brings the check back to the top, where it stops at the word before the
    // starting caret.
    EXPECT_EQ(Selection(), (Range{2, 9}));
}

TEST_F(OMSpellCheckDialogTest, DeleteTakesARepeatedWordWithItsSpaceAndTheWalkGoesOnAfterIt)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("He saw the the dog.");
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    EXPECT_EQ(Values().GetInt(Controller::kProblem), kRepeatedWord);
    // The second "the" is the one selected, 11 to 14; the first, at 7 to 10, is left alone.
    EXPECT_EQ(Selection(), (Range{11, 14}));
    EXPECT_EQ(ButtonTitle(OMSpellingWindow::kReplaceID), "Delete");
    // After the deletion the walk carries on to the end of the text and raises the notice, which
    // this answers.
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(OMSpellingWindow::kReplaceID);
    EXPECT_EQ(All(), "He saw the dog.");
}

TEST_F(OMSpellCheckDialogTest, ReplaceAllGoesOnToTheTextsEndAndNoFurther)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("teh cat and teh dog and teh end.");
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    ASSERT_EQ(Selection(), (Range{0, 3}));
    // The replacement is set directly instead of being picked from the guesses, so the result
    // doesn't depend on what the dictionary suggests.
    Values().Set(Controller::kReplacement, std::string("the"));
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(OMSpellingWindow::kReplaceAllID);
    // All three occurrences change, including the last one near the end, and the untouched words
    // keep their places.
    EXPECT_EQ(All(), "the cat and the dog and the end.");
    EXPECT_EQ(mUser.LastAsked().mMessage, OBOmbrelString(OBSpellCheckDialog::kCheckCompleteNotice));
}

TEST_F(OMSpellCheckDialogTest, AReplacedWordLosesItsSpellingMarkAtOnce)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("We recieve mail. Fine.");
    // The mark is put on by hand, so the word surely carries one before it is replaced.
    Text().SetSpellingMark(OBRangeSpec(3, 10), true);
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    ASSERT_EQ(Selection(), (Range{3, 10}));
    Panel().Replace("receive");
    ASSERT_EQ(All(), "We receive mail. Fine.");
    // "receive" is as long as "recieve", so the new word fills the same offsets 3 to 9. Looking at
    // one character at a time catches a mark left on only part of it.
    for (int offset = 3; offset < 10; ++offset)
        EXPECT_NE(Text().GetFontDesc(OBRangeSpec(offset, offset + 1)).GetAdornmentStyle(), OBFontSpec::kMisspeltAdornment)
            << offset;
}

// Once the panel in front holds the keys, the script window's pane still shows each word it stops at.
TEST_F(OMSpellCheckDialogTest, TheScriptPaneScrollsToAWordFoundBelowItsView)
{
    ASSERT_NE(mScript, nullptr);
    // The as-you-type marks keep their own clock and may land after the last pass looked: held off, the drawing
    // compared is the scroll's alone.
    struct StProcessorsHeld {
        StProcessorsHeld() { OBTextProcessorRegistry::Instance().SetEnabled(false); }
        // Runs also when a failed ASSERT returns early, so the processors don't stay off for the
        // tests that follow.
        ~StProcessorsHeld() { OBTextProcessorRegistry::Instance().SetEnabled(true); }
    } held;
    ScriptParagraphList paragraphs(80, {OBElement::kAction, "A line of fine action."});
    // The first mistake sits in the top line and the second in the 81st paragraph, so only the
    // second stop needs the pane to scroll.
    paragraphs.front().second = "A dayly line.";
    paragraphs.push_back({OBElement::kAction, "The wind howls a wreched song."});
    SetScriptParagraphs(mScript->GetScript(), paragraphs);
    auto* document = dynamic_cast<OMSPDocument*>(OMDisplayMgr::GetFrontMacDocument());
    ASSERT_NE(document, nullptr);
    OMSPWindow& window = *document->GetSPWindow();
    OMTxeTextPP& pane = *window.GetActiveTextView();
    pane.SetSelection(OBRangeSpec(0), 0);
    pane.ScrollAxisTo(0, true);
    mApp.RunUntilIdle();
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    mApp.RunUntilIdle();
    ASSERT_EQ(Values().GetString(Controller::kErrorWord), "dayly");
    // The case under test needs the pane to be without the keys; if it still had them, the checks
    // below would prove nothing about it.
    ASSERT_FALSE(pane.IsTarget());
    Click(OMSpellingWindow::kStartSkipID);
    mApp.RunUntilIdle();
    ASSERT_EQ(Values().GetString(Controller::kErrorWord), "wreched");
    EXPECT_GT(pane.ScrollOrigin().mY, 0);
    // The pane and the text each report a scroll position, and the two must agree.
    EXPECT_EQ(pane.ScrollOrigin(), Text().ScrollPosition());
    // Taken before the drawing comparison, so that the last check can tell whether drawing
    // disturbed the selection.
    const OBGenericRange<int> word = Text().RangeOf(gSelectionRangeSpec);
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(window, "stopping on a word below"));
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec), word) << "drawing the pane keeps the word selected";
}

// The word the panel stops at is the pane's own selection too: the script window taking the keys back without a
// click keeps it selected, not the caret from before the check.
TEST_F(OMSpellCheckDialogTest, TheScriptPaneKeepsTheWordThePanelSelectedWhenItsWindowTakesTheKeysBack)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("We recieve mail dayly.");
    auto* document = dynamic_cast<OMSPDocument*>(OMDisplayMgr::GetFrontMacDocument());
    ASSERT_NE(document, nullptr);
    OMTxeTextPP& pane = *document->GetSPWindow()->GetActiveTextView();
    // The caret starts at 0, well away from "dayly" at 16 to 21, so falling back to the old caret
    // would show plainly.
    pane.SetSelection(OBRangeSpec(0), 0);
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    mApp.RunUntilIdle();
    ASSERT_FALSE(pane.IsTarget());
    Click(OMSpellingWindow::kStartSkipID);
    mApp.RunUntilIdle();
    ASSERT_EQ(Selection(), (Range{16, 21}));
    // Selection() asks the text while this asks the pane; both must already agree before the
    // window takes the keys back.
    EXPECT_EQ(pane.GetSelectionPair(), (OBGenericRange<int>{16, 21}));

    document->GetSPWindow()->Select();
    mApp.RunUntilIdle();
    ASSERT_TRUE(pane.IsTarget());
    EXPECT_EQ(Selection(), (Range{16, 21}));
}

TEST_F(OMSpellCheckDialogTest, LearnKeepsTheWordWithoutItsPeriodAndActionsOnACaretOnlyBeep)
{
    ASSERT_NE(mScript, nullptr);
    Paragraph("Zorblax. Zorblax.");
    OMShowSpellCheckDialog(false);
    // The selection 0 to 8 takes in the period, yet the word learned must be the bare "Zorblax".
    Select(0, 8);
    Panel().Learn();
    const std::vector<std::string> words = OBSpellCheckEngine::Instance().GetUserDictionary()->GetWords();
    EXPECT_NE(std::find(words.begin(), words.end(), "Zorblax"), words.end());
    // The dictionary belongs to the shared engine, so the word is taken out again to keep it from
    // passing as correct in later tests.
    OBSpellCheckEngine::Instance().GetUserDictionary()->RemoveWord("Zorblax");

    // A caret selects no word, even inside one as here.
    Select(3, 3);
    const int beeps = mUser.Beeps();
    Panel().Learn();
    Panel().Ignore();
    Panel().Replace("x");
    Panel().ReplaceAll("x");
    Panel().DeleteRepeatedWord(true);
    // One beep for each of the five calls, counted from the number taken just before them.
    EXPECT_EQ(mUser.Beeps(), beeps + 5);
    EXPECT_EQ(All(), "Zorblax. Zorblax.");
}

TEST_F(OMSpellCheckDialogTest, AWordAddedOnTheUserDictionaryTabIsKeptWhenTheTabIsLeft)
{
    OMShowSpellCheckDialog(false);
    Controller& values = Values();
    values.TabChanged("spelling", Controller::kUserDictionaryTab);
    values.NewWord();
    std::vector<std::string> words = values.GetList(Controller::kUserDictionary);
    // The new entry is looked up by its placeholder text because its row in the list isn't
    // assumed.
    const auto added = std::find(words.begin(), words.end(), OBOmbrelString(Controller::kNewWordEntry));
    ASSERT_NE(added, words.end());
    values.EditUserWord(static_cast<int>(added - words.begin()), "Quendish", Controller::EditEnd::Yes);
    // The list is read again since finishing the edit may move the word to a different row.
    words = values.GetList(Controller::kUserDictionary);
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));

    values.TabChanged(Controller::kUserDictionaryTab, Controller::kOptionsTab);
    // Reads the engine's own dictionary, not the panel's list, to show that leaving the tab stored
    // the word.
    OBUserDictionary& dictionary = *OBSpellCheckEngine::Instance().GetUserDictionary();
    const std::vector<std::string> kept = dictionary.GetWords();
    EXPECT_NE(std::find(kept.begin(), kept.end(), "Quendish"), kept.end());
    dictionary.RemoveWord("Quendish");
}

// The engine knows a language by its folder's name; the Options tab names it as the writer reads it.
TEST_F(OMSpellCheckDialogTest, TheOptionsTabNamesEachLanguage)
{
    OMShowSpellCheckDialog(false);
    // The list is set by hand, so the names shown don't depend on which dictionaries are
    // installed.
    Values().Set(Controller::kLanguages, std::vector<std::string>{"ca", "ca_ES", "ca_ES-valencia"});
    const auto* popup =
        dynamic_cast<QComboBox*>(Panel().GetWindow().GetControl(OMSpellingWindow::kLanguageID).GetControlRef());
    ASSERT_TRUE(popup);
    QStringList shown;
    for (int item = 0; item < popup->count(); ++item)
        shown.append(popup->itemText(item));
    // A bare language stands alone, a region follows in brackets, and a further variant comes
    // after the region as it is spelled: "ca_ES-valencia" gives "Catalan (Spain, valencia)".
    EXPECT_EQ(shown, (QStringList{"Catalan", "Catalan (Spain)", "Catalan (Spain, valencia)"}));
}

} // namespace

// The continued mark the program adds, typographic apostrophe and all, and the names the script's cues use pass
// though its character list lacks them; Change To offers the first guess.
TEST_F(OMSpellCheckDialogTest, TheProgramsContinuedMarkAndTheCuesNamesPassAndChangeToOffersTheFirstGuess)
{
    ASSERT_NE(mScript, nullptr);
    // The literal is split after \xD5 because a hex escape takes in every hex digit that follows,
    // and the D of "D)" would be read as one.
    SetScriptParagraphs(mScript->GetScript(), {{OBElement::kCharacter, "DR. OKAFOR"},
                                               {OBElement::kDialogue, "Okafor is here."},
                                               {OBElement::kCharacter, "DR. OKAFOR (CONT\xD5" "D)"},
                                               {OBElement::kDialogue, "We recieve."}});
    // With the character list empty, only the cues themselves can vouch for "Okafor".
    Text().Data().Data().mSmartTypeCharacters.clear();
    Select(0, 0);
    mApp.ObeyCommand(kCmdSpelling, nullptr);
    // The first stop is in the last paragraph, so both cues, the name in dialogue and the
    // continued mark were all passed over.
    EXPECT_EQ(Values().GetString(Controller::kErrorWord), "recieve");
    const std::vector<std::string> guesses = Values().GetList(Controller::kGuesses);
    // Calling front() on an empty list is undefined, so the test stops here if there are no
    // guesses.
    ASSERT_FALSE(guesses.empty());
    EXPECT_EQ(Values().GetString(Controller::kReplacement), guesses.front());
}
