/*
 * Drives the find and replace dialog without a real panel. PanelPage answers the dialog from plain
 * fields and records what it shows, while ActiveScript names the document and pane it works on. A
 * test sets the fields, calls Find, Replace or ReplaceAll, and then reads mResult, the selection
 * and the text. After Find an empty result means a hit was selected and kNotFound a miss;
 * ReplaceAll puts its count there. Alerts are answered through ScriptedResponder, whose answer
 * must be queued before the call that asks.
 */
#include "Common/dialogs/OBFindReplaceDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-document/OBDocFindReplace.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/values/OBSet.h"
#include "TxeText/Common/editing/OBDisplayPane.h"
#include "tests/Common/SPDocumentFixture.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/support/ScriptedResponder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// The active document and pane are whichever the test names.
class ActiveScript : public OBDisplayMgr {
public:
    OBTextDisplay* GetActiveDisplay() override { return nullptr; }
    OBDisplayPane* GetActiveDisplayPane() override { return mPane; }
    OBDocument* GetActiveDocument() override { return mDocument; }

    // Borrowed pointers: the fixture sets the document in SetUp, and a null one stands for no
    // active script.
    OBDocument* mDocument = nullptr;
    OBDisplayPane* mPane = nullptr;
};

// The panel as a record of what the user set and what the dialog showed.
class PanelPage : public OBFindReplaceDialog {
public:
    std::string mFind;
    std::string mReplace;
    bool mMatchCase = false;
    bool mWholeWords = false;
    bool mBackwards = false;
    // An element's name and whether to look in it; elements not named here keep the state they
    // have.
    std::vector<std::pair<std::string, bool>> mChoices;
    // Starts non-empty, so a label never set cannot pass for the empty one that marks a hit.
    std::string mResult = "untouched";
    int mRefreshes = 0;
    int mFindHistory = 0;
    int mReplaceHistory = 0;
    bool mEnabled = false;
    std::unique_ptr<OBDocFindReplace> mEngine;

protected:
    void RefreshElements() override { ++mRefreshes; }
    void EnableButtons(bool textPaneActive) override { mEnabled = textPaneActive; }
    void ApplyElementChoices() override
    {
        if (OBSPText* text = GetActiveSPText())
            for (const auto& [name, find] : mChoices)
                text->Data().FindElements().SetOn(name, find);
    }
    void UpdateFindHistory() override { ++mFindHistory; }
    void UpdateReplaceHistory() override { ++mReplaceHistory; }
    std::string GetFindText() override { return mFind; }
    std::string GetReplaceText() override { return mReplace; }
    bool MatchCase() override { return mMatchCase; }
    bool WholeWords() override { return mWholeWords; }
    bool FindBackwards() override { return mBackwards; }
    OBDocFindReplace* GetFindReplace() override { return mEngine.get(); }
    void SetResultsLabel(const std::string& text) override { mResult = text; }
};

// "bob" once in the dialogue and twice in the action; a bobcat in the last action paragraph.
class OBFindReplaceDialogTest : public SPDocumentFixture {
protected:
    void SetUp() override
    {
        SPDocumentFixture::SetUp();
        // A carriage return parts the paragraphs, so they start at 0, 17, 22 and 33. The hits of
        // bob lie at 6, 28, 35 (the bobcat) and 47, and the text is 51 long. Changing these words
        // shifts the offsets the tests expect.
        SetScriptParagraphs(mDocument->GetScript(), {{OBElement::kAction, "Rain. bob waits."},
                                                     {OBElement::kCharacter, "MARY"},
                                                     {OBElement::kDialogue, "Hello bob."},
                                                     {OBElement::kAction, "A bobcat eyes bob."}});
        mDocument->Clear();
        Caret(0);
        mDisplays->mDocument = mDocument.get();
        mPage.mEngine = std::make_unique<OBDocFindReplace>(&Text(), nullptr);
        mPage.mFind = "bob";
    }
    OBSPText& Text() { return *mDocument->GetSPText(); }
    std::string All() { return Text().GetText(gDocumentRangeSpec, false, false); }
    void Caret(std::int32_t offset) { Text().SetSelection(OBRangeSpec(offset), 0); }
    OBGenericRange<int> Selection() { return Text().RangeOf(gSelectionRangeSpec); }
    // Where each Find selected, until one found nothing; the wrap question is refused.
    std::vector<int> FindEach()
    {
        std::vector<int> starts;
        // The first miss of a text asks to go on from the other end, once.
        if (!mPage.mFind.empty())
            mResponder.Then(Kind::Alert, OBAnswer::kCancel);
        // Six presses outnumber the four hits of the longest case, so the loop ends even if the
        // search went round.
        for (int press = 0; press < 6; ++press) {
            mPage.Find();
            if (mPage.mResult != "")
                break;
            starts.push_back(Selection().mStart);
        }
        return starts;
    }

    // Members are built in this order, so the responder and the display manager are there before
    // the page and outlive it.
    ScriptedResponder mResponder;
    std::unique_ptr<ActiveScript> mDisplays = std::make_unique<ActiveScript>();
    PanelPage mPage;
};

TEST_F(OBFindReplaceDialogTest, FindWalksTheHitsByTheOptionsAndAMissSaysNotFound)
{
    struct Case {
        const char* name;
        std::string find;
        bool matchCase;
        bool wholeWords;
        bool backwards;
        std::int32_t caret;
        std::vector<int> starts;
    };
    // The length of the script, and the caret from which the backward search starts. Checking it
    // again for each case also shows that finding leaves the text's length alone.
    const std::int32_t end = 51;
    const std::vector<Case> cases{
        {"forward", "bob", false, false, false, 0, {6, 28, 35, 47}},
        {"whole words skip the bobcat", "bob", false, true, false, 0, {6, 28, 47}},
        {"case counts", "Bob", true, false, false, 0, {}},
        {"case ignored", "BOB", false, true, false, 0, {6, 28, 47}},
        {"backward from the end", "bob", false, true, true, end, {47, 28, 6}},
        {"an empty text finds nothing", "", false, false, false, 0, {}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        ASSERT_EQ(All().size(), static_cast<std::size_t>(end));
        Caret(test.caret);
        mPage.mFind = test.find;
        mPage.mMatchCase = test.matchCase;
        mPage.mWholeWords = test.wholeWords;
        mPage.mBackwards = test.backwards;
        EXPECT_EQ(FindEach(), test.starts);
        EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
    }
}

TEST_F(OBFindReplaceDialogTest, AtTheEndTheWrapQuestionGoesOnFromTheStart)
{
    mPage.mWholeWords = true;
    // Offset 48 is inside the last bob, which starts at 47, so no whole one lies ahead; the OK
    // answer carries the same press round to the hit at 6.
    Caret(48);
    mResponder.Then(Kind::Alert, OBAnswer::kOK);
    mPage.Find();
    EXPECT_EQ(mPage.mResult, "");
    EXPECT_EQ(Selection().mStart, 6);
}

TEST_F(OBFindReplaceDialogTest, TheElementChoicesOfThePanelDecideWhereFindAndReplaceLook)
{
    mPage.mChoices = {{"Action", false}};
    EXPECT_EQ(FindEach(), std::vector<int>{28});

    // Replace takes the choices of the moment, not those of the last Find.
    mPage.mChoices = {{"Action", true}, {"Dialogue", false}};
    mPage.mReplace = "Bob";
    mPage.mWholeWords = true;
    Caret(0);
    mPage.Find();
    ASSERT_EQ(Selection().mStart, 6);
    // The choices swap between Find and Replace: the hit already selected at 6 is still replaced,
    // and the search that follows looks in the dialogue and stops at 28. Bob is as long as bob, so
    // that offset does not shift.
    mPage.mChoices = {{"Action", false}, {"Dialogue", true}};
    mPage.Replace();
    EXPECT_EQ(All(), "Rain. Bob waits.\rMARY\rHello bob.\rA bobcat eyes bob.");
    EXPECT_EQ(Selection().mStart, 28);
    EXPECT_EQ(mPage.mResult, "");
    // Two presses in FindEach, the hit and the miss, then one Find and one Replace, which counts
    // in both histories.
    EXPECT_EQ(mPage.mFindHistory, 2 + 1 + 1);
    EXPECT_EQ(mPage.mReplaceHistory, 1);
}

TEST_F(OBFindReplaceDialogTest, ReplaceAllCountsLeavesTheCaretMovedAndUndoesAsOne)
{
    const std::string before = All();
    mPage.mReplace = "Robert";
    mPage.mWholeWords = true;
    // The caret stands in MARY: past the hit at 6, short of those at 28 and 47.
    Caret(20);
    mPage.ReplaceAll();
    EXPECT_EQ(mPage.mResult, "3 replaced");
    EXPECT_EQ(All(), "Rain. Robert waits.\rMARY\rHello Robert.\rA bobcat eyes Robert.");
    // The one replacement before the caret moved it by three.
    EXPECT_EQ(Selection(), (OBGenericRange<int>{23, 23}));
    mDocument->Undo();
    EXPECT_EQ(All(), before);

    mPage.mFind = "nobody";
    mPage.ReplaceAll();
    EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
    // Only the dialogue's bob is left to replace now, since the Undo above brought the old text
    // back.
    mPage.mChoices = {{"Action", false}};
    mPage.mFind = "bob";
    mPage.ReplaceAll();
    EXPECT_EQ(mPage.mResult, "1 replaced");
}

TEST_F(OBFindReplaceDialogTest, ALockedScriptIsLeftAsItWasAndNothingIsCountedReplaced)
{
    mDocument->SetFlagOnTexts(true);
    const std::string before = All();
    mPage.mReplace = "Bob";
    mPage.Find();
    mPage.Replace();
    mPage.ReplaceAll();
    EXPECT_EQ(All(), before);
    // The script does hold bob, so this result comes from nothing having been replaced, not from
    // nothing matching; no count of 0 is shown.
    EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
}

TEST_F(OBFindReplaceDialogTest, WithoutAScriptNothingIsFound)
{
    // Both are taken away, so the dialog has to manage with neither a script nor an engine.
    mDisplays->mDocument = nullptr;
    mPage.mEngine.reset();
    mPage.Find();
    EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
    mPage.ReplaceAll();
    EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
}

TEST_F(OBFindReplaceDialogTest, NotificationsKeepThePanelInStep)
{
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    centre.Post("Active Document Changed", nullptr);
    EXPECT_EQ(mPage.mResult, "");
    EXPECT_EQ(mPage.mRefreshes, 1);
    EXPECT_FALSE(mPage.mEnabled);

    centre.Post(kElementsChanged, nullptr);
    EXPECT_EQ(mPage.mRefreshes, 2);

    // From a pane other than the index cards only the enabling changes.
    OBDisplayPane other;
    mDisplays->mPane = &other;
    mPage.mResult = OBFindReplaceDialog::kNotFound;
    centre.Post("switch panel type", &other);
    // The label set just before survives, where the change of document above cleared it.
    EXPECT_EQ(mPage.mResult, OBFindReplaceDialog::kNotFound);
}

} // namespace
