/*
 * Tests the index card pane on a small script of six scenes, numbered 0 to 5: which field a click
 * or a tab starts editing, how the fields lie on a card, and how edits and commands change the
 * script. Edits travel from the pane's editor into a scene's summary when editing ends, and Send
 * to Script turns summary lines into action paragraphs. The display mode and the document lock
 * decide what is allowed, so tests that change either set it back or set it afresh before the next
 * check.
 */
#include "Common/scene-panes/OBIndexCard.h"
#include "Common/scene-panes/OBIndexCardPaneCommandFactory.h"
#include "Common/scene-panes/OBSceneHeadingEditableArea.h"
#include "Common/scene-panes/OBSummaryEditableArea.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "tests/Common/scene-panes/NoticeCounter.h"
#include "tests/Common/scene-panes/ScenePaneFixture.h"
#include "tests/Common/scene-panes/TestIndexCardPane.h"
#include "tests/support/EnabledStatus.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

class OBIndexCardPaneTest : public ScenePaneFixture {
protected:
    void SetUp() override
    {
        ScenePaneFixture::SetUp();
        // The pane gets a plain pointer to the script, so TearDown releases it before the base
        // fixture is taken down.
        mCards = std::make_unique<TestIndexCardPane>(mScript.get(), Graphics());
        mCards->ObserveScript(mScript.get());
        // Changes are counted for this script alone; the observer is taken off again in TearDown,
        // before the counter is destroyed.
        OBNotificationCenter::Instance().AddObserver(&mChanges, kScriptChanged, mScript.get());
    }
    void TearDown() override
    {
        OBNotificationCenter::Instance().RemoveObserver(&mChanges, "");
        mCards.reset();
        ScenePaneFixture::TearDown();
    }

    // One unit in from the top left corner is a point that belongs to the frame without lying on
    // its edge.
    static OBGenericPoint<int> Inside(const OBGenericRect<int>& frame) { return {frame.Left() + 1, frame.Top() + 1}; }
    bool Enabled(std::int32_t command)
    {
        // Starts as false, so a command for which the pane sets no status reads as disabled.
        bool enabled = false;
        OBCommandUIObject target(std::make_unique<EnabledStatus>(enabled, command));
        mCards->FindCommandStatus(target);
        return enabled;
    }
    void Lock(bool locked)
    {
        // Any non-null document value locks the text. The variable is static because its address
        // is kept after this call returns.
        static int lockValue = 1;
        Text().SetDocumentValue(locked ? &lockValue : nullptr);
    }
    void EditSummary(std::int32_t scene)
    {
        mCards->SelectOnlyScene(scene);
        mCards->BeginSummaryEdit(scene, {0, 0});
        // A fatal failure here leaves only this helper; the calling test goes on.
        ASSERT_EQ(mCards->GetAreaKind(), OBSceneField::Summary);
    }

    std::unique_ptr<TestIndexCardPane> mCards;
    NoticeCounter mChanges;
};

TEST_F(OBIndexCardPaneTest, AClickEditsTheFieldUnderItAsTheModeAndLockAllow)
{
    enum class Where { Heading, Summary, Outside };
    const struct {
        const char* name;
        int mode;
        Where where;
        bool locked;
        const char* expected; // "heading", "summary" or "none"
    } cases[] = {{"SummaryOnSummaryCards", OBIndexCardPane::kSummaryCards, Where::Summary, false, "summary"},
                 {"SummaryOnScriptCards", OBIndexCardPane::kScriptCards, Where::Summary, false, "none"},
                 {"HeadingOnScriptCards", OBIndexCardPane::kScriptCards, Where::Heading, false, "heading"},
                 {"HeadingOnSummaryCards", OBIndexCardPane::kSummaryCards, Where::Heading, false, "heading"},
                 {"CardCorner", OBIndexCardPane::kSummaryCards, Where::Outside, false, "none"},
                 {"LockedSummary", OBIndexCardPane::kSummaryCards, Where::Summary, true, "none"},
                 {"LockedHeading", OBIndexCardPane::kSummaryCards, Where::Heading, true, "none"}};
    for (const auto& test : cases) {
        mCards->SetDisplayMode(test.mode);
        Lock(test.locked);
        // The third choice is the card's own top left corner, which lies in its margin, outside
        // both heading and summary.
        const OBGenericPoint<int> point = test.where == Where::Heading   ? Inside(mCards->GetHeadingFrame(3))
                                          : test.where == Where::Summary ? Inside(mCards->GetSummaryFrame(3))
                                                                         : mCards->GetSceneFrame(3).mPosition;
        const std::unique_ptr<OBScenePaneArea> area = mCards->CreateArea(3, point);
        // A dynamic_cast of a null pointer is null, so "none" covers both no area at all and an
        // area of another kind.
        const char* kind = dynamic_cast<OBSummaryEditableArea*>(area.get()) != nullptr       ? "summary"
                           : dynamic_cast<OBSceneHeadingEditableArea*>(area.get()) != nullptr ? "heading"
                                                                                               : "none";
        EXPECT_STREQ(kind, test.expected) << test.name;
        // The lock is on the shared text, so it is lifted before the next case asks for frames and
        // areas.
        Lock(false);
    }
    // The last card is 5, so index 6 names no card, and no summary area may be made for it.
    EXPECT_EQ(dynamic_cast<OBSummaryEditableArea*>(mCards->CreateArea(6, {1, 1}).get()), nullptr) << "past the end";
}

TEST_F(OBIndexCardPaneTest, FieldsLieInsideTheCard)
{
    mCards->SetColumns(3);
    // With three columns, card 4 is in the second row and second column; at 100 by 60 a card, that
    // puts it at 100, 60.
    const OBGenericRect<int> card = mCards->GetSceneFrame(4);
    ASSERT_EQ(card, (OBGenericRect<int>{100, 60, 200, 120}));
    OBIndexCard item(4, card, mScript.get(), mCards->NewGraphics(), mCards->GetFontSpec(), OBSceneItemState::None,
                     OBCardBody::Summary);
    // The margins are 15 at the left and top and 12 at the right and bottom, so for this card the
    // heading line starts at 115, 75 and ends at 188.
    const OBGenericRect<int> line = item.GetHeadingLineFrame();
    EXPECT_EQ(line.Left(), card.Left() + 15);
    EXPECT_EQ(line.Top(), card.Top() + 15);
    EXPECT_EQ(line.Right(), card.Right() - 12);
    const OBGenericRect<int> body = item.GetCardSummaryFrame();
    // The summary box starts 6 below the heading line and ends at 120 - 12 = 108; its text lies 3
    // further in, from 118 to 185 across.
    EXPECT_EQ(body, (OBGenericRect<int>{line.Left(), line.Bottom() + 6, line.Right(), card.Bottom() - 12}));
    EXPECT_EQ(item.GetSummaryFrame(), (OBGenericRect<int>{body.Left() + 3, body.Top() + 3, body.Right() - 3,
                                                          body.Bottom() - 3}));
    // These cards have no title, which shows as an empty frame.
    EXPECT_EQ(item.GetTitleFrame(), OBGenericRect<int>{});

    const OBGenericRect<int> text = item.GetHeadingTextFrame();
    // The pane's editing frame is not a plain inset of the text frame: its bottom lies 5 lower,
    // while the other three sides move inwards.
    EXPECT_EQ(mCards->GetHeadingFrame(4),
              (OBGenericRect<int>{text.Left() + 5, text.Top() + 4, text.Right() - 7, text.Bottom() + 5}));
}

TEST_F(OBIndexCardPaneTest, TabWalksHeadingThenSummaryOnSummaryCardsAndHeadingsOnScriptCards)
{
    mCards->SelectOnlyScene(4);
    mCards->BeginHeadingEdit(4, {0, 0});
    // On summary cards the order is heading 4, summary 4, heading 5, summary 5. The selection
    // follows the field, so it moves to card 5 together with the heading.
    mCards->TabForward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Summary);
    EXPECT_EQ(mCards->mSummaryPreparations, 1);
    EXPECT_FALSE(mCards->IsAtLastField());
    mCards->TabForward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(mCards->mSelected, (std::vector<std::int32_t>{5}));
    // This is the last card but not the last field, as its summary is still to come.
    EXPECT_FALSE(mCards->IsAtLastField());
    mCards->TabForward();
    EXPECT_TRUE(mCards->IsAtLastField()) << "the last card's summary";
    // Going back visits the same fields in reverse: heading 5, then summary 4 on the card before.
    mCards->TabBackward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Heading);
    mCards->TabBackward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Summary);
    EXPECT_EQ(mCards->mSelected, (std::vector<std::int32_t>{4}));

    // Script cards have no summary field, so tabs go from heading 3 to 4 to 5, and the last
    // heading is already the last field.
    mCards->SetDisplayMode(OBIndexCardPane::kScriptCards);
    mCards->SelectOnlyScene(3);
    mCards->BeginHeadingEdit(3, {0, 0});
    mCards->TabForward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(mCards->mSelected, (std::vector<std::int32_t>{4}));
    mCards->TabForward();
    EXPECT_TRUE(mCards->IsAtLastField()) << "the last card's heading";
    mCards->TabBackward();
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::Heading);
    EXPECT_EQ(mCards->mSelected, (std::vector<std::int32_t>{4}));
}

TEST_F(OBIndexCardPaneTest, ASummaryEditIsOneUndoStepAndAnUnchangedOneNothing)
{
    // Opening and closing the editor with the text untouched must neither add an undo step nor
    // announce a change.
    EditSummary(3);
    EXPECT_EQ(mCards->mEditor.GetText(), "");
    mCards->EndEditing();
    EXPECT_EQ(mUndo.TopUndo(), nullptr);
    EXPECT_EQ(mChanges.count, 0);

    EditSummary(3);
    // Lines of a summary are separated by a carriage return, which is stored as typed.
    mCards->mEditor.SetText("Chase\rCrash");
    mCards->EndEditing();
    EXPECT_EQ(mScript->GetScene(3).SceneSummary(), "Chase\rCrash");
    // The counter runs from the start of the test, so 1 also confirms that the first, unchanged
    // edit announced nothing.
    EXPECT_EQ(mChanges.count, 1);
    EXPECT_FALSE(mCards->mEditor.IsShown());
    // A single undo restores the empty summary and leaves the undo stack empty, so storing the
    // text took exactly one step.
    mUndo.Undo();
    EXPECT_EQ(mScript->GetScene(3).SceneSummary(), "");
    EXPECT_EQ(mUndo.TopUndo(), nullptr);
}

TEST_F(OBIndexCardPaneTest, ChangingTheModeStoresTheSummaryBeingEdited)
{
    EditSummary(1);
    mCards->mEditor.SetText("Rain");
    // Script cards can't edit a summary, so the switch has to end the edit; the text must be
    // stored then and not dropped with the editor.
    mCards->SetDisplayMode(OBIndexCardPane::kScriptCards);
    EXPECT_EQ(mScript->GetScene(1).SceneSummary(), "Rain");
    EXPECT_EQ(mCards->GetAreaKind(), OBSceneField::None);
    EXPECT_EQ(mCards->GetDisplayMode(), OBIndexCardPane::kScriptCards);
}

TEST_F(OBIndexCardPaneTest, TheContextMenuChecksTheModeAndOffersSendToScriptOnSummaryCards)
{
    // Pairs with an empty text and command 0 are the separators. The trailing spaces belong to the
    // item texts and are compared too.
    const std::vector<std::pair<std::string, int>> expected = {
        {"Summary Cards", kCmdSummaryCards}, {"Script Cards", kCmdScriptCards}, {"", 0},
        {"Insert New Scene  ", kCmdInsertNewScene}, {"", 0}, {"Send to Script  ", kCmdSendSummaryToScript},
        {"", 0}, {"None", kFirstSceneColorCommand}};
    for (const int mode : {OBIndexCardPane::kSummaryCards, OBIndexCardPane::kScriptCards}) {
        mCards->SetDisplayMode(mode);
        std::vector<OBContextMenuItem> items;
        mCards->GetContextMenuItems(items);
        // The eight expected items are the start of a menu of fifteen; the size is asserted first,
        // so the indexing below stays in range.
        ASSERT_EQ(items.size(), 15U);
        for (std::size_t index = 0; index < expected.size(); ++index) {
            EXPECT_EQ(items[index].text, expected[index].first) << index;
            EXPECT_EQ(items[index].command, expected[index].second) << index;
        }
        const bool scriptCards = mode == OBIndexCardPane::kScriptCards;
        EXPECT_EQ(items[0].checked, !scriptCards);
        EXPECT_EQ(items[1].checked, scriptCards);
        // Send to Script is offered in both modes but can be chosen on summary cards only.
        EXPECT_EQ(items[5].enabled, !scriptCards);
    }
}

TEST_F(OBIndexCardPaneTest, CardsAcrossAreKeptWithTheScriptAndMarkItModified)
{
    NoticeCounter modified;
    OBNotificationCenter::Instance().AddObserver(&modified, kDocModified, nullptr);
    // The number is stored with the script and applied to the pane at once, and one notice reports
    // the document as modified.
    mCards->SetCardsAcross(4);
    EXPECT_EQ(mCards->mColumns, 4);
    EXPECT_EQ(mCards->GetCardsAcross(), 4);
    EXPECT_EQ(modified.count, 1);
    // A count of 0 is raised to a single column, so the layout never has to work with none.
    mCards->SetCardsAcross(0);
    EXPECT_EQ(mCards->mColumns, 1) << "never no column";
    // Written past the pane to imitate a stored 0. Reading gives 2 here, whereas setting 0 through
    // the pane gives 1 column.
    Text().Data().Data().mIndexCardPrefs.SetCardsAcross(0);
    EXPECT_EQ(mCards->GetCardsAcross(), 2) << "a stored 0 reads as the default";
    // The counter is a local variable, so it must stop observing before the test returns.
    OBNotificationCenter::Instance().RemoveObserver(&modified, "");
}

// Adds nothing to the fixture; it gives the tests of this one command a suite name of their own.
class OBSendToScriptTest : public OBIndexCardPaneTest {};

TEST_F(OBSendToScriptTest, SummaryLinesBecomeActionParagraphsUnderTheHeadingInOneUndoStep)
{
    const Paragraphs before = Contents();
    // The empty line between the two carriage returns yields no paragraph, so three lines become
    // two actions.
    mScript->GetScene(2).SetSceneSummary("Rain falls.\r\rA door slams.");
    mCards->SelectOnlyScene(2);
    ASSERT_TRUE(Enabled(kCmdSendSummaryToScript));
    ASSERT_TRUE(mCards->ObeyCommand(kCmdSendSummaryToScript));
    Paragraphs expected = before;
    // The heading of scene 2 is paragraph 4, so its lines go in at 5, ahead of what already
    // followed the heading.
    expected.insert(expected.begin() + 5, {{kAction, "Rain falls."}, {kAction, "A door slams."}});
    EXPECT_EQ(Contents(), expected);
    EXPECT_EQ(mScript->GetScene(2).SceneSummary(), "Rain falls.\r\rA door slams.") << "the summary stays";
    // One undo takes both paragraphs out again, so they were inserted as a single step.
    mUndo.Undo();
    EXPECT_EQ(Contents(), before);
}

TEST_F(OBSendToScriptTest, EachSelectedSceneGetsItsOwnLinesWhateverTheSelectionOrder)
{
    const Paragraphs before = Contents();
    mScript->GetScene(1).SetSceneSummary("One.");
    mScript->GetScene(4).SetSceneSummary("Four.");
    // Scene 4 is selected before scene 1, so handling scenes in the order of selection could put
    // lines in the wrong place. Scene 3 has no summary and adds nothing.
    mCards->SelectOnlyScene(4);
    mCards->SelectSceneAt(1);
    mCards->SelectSceneAt(3);
    ASSERT_TRUE(mCards->ObeyCommand(kCmdSendSummaryToScript));
    Paragraphs expected = before;
    // Both positions count in the old text, so the later one is filled first; inserting at 4
    // before 8 would shift the second place by one.
    expected.insert(expected.begin() + 8, {kAction, "Four."});
    expected.insert(expected.begin() + 4, {kAction, "One."});
    EXPECT_EQ(Contents(), expected);
}

TEST_F(OBSendToScriptTest, AHeadingEndingTheScriptGetsItsLinesAppended)
{
    // The new scene is a heading with no paragraph after it, so there is nothing to insert before.
    mScript->AddSceneAtEnd();
    const std::int32_t last = mScript->GetSceneCount() - 1;
    mScript->GetScene(last).SetSceneSummary("Fade.\rOut.");
    mCards->SelectOnlyScene(last);
    ASSERT_TRUE(mCards->ObeyCommand(kCmdSendSummaryToScript));
    const Paragraphs contents = Contents();
    // The sizes are unsigned, so subtracting 3 from a shorter list would wrap round to a huge
    // index.
    ASSERT_GE(contents.size(), 3U);
    EXPECT_EQ(contents[contents.size() - 3].first, kHeading);
    EXPECT_EQ(contents[contents.size() - 2], (std::pair<std::int32_t, std::string>{kAction, "Fade."}));
    EXPECT_EQ(contents.back(), (std::pair<std::int32_t, std::string>{kAction, "Out."}));
}

TEST_F(OBSendToScriptTest, DisabledOnScriptCardsWithoutSummariesAndWhileLocked)
{
    mCards->SelectOnlyScene(2);
    EXPECT_FALSE(Enabled(kCmdSendSummaryToScript)) << "no summary";
    // The summary is not empty as text, but it has no line that could become a paragraph.
    mScript->GetScene(2).SetSceneSummary("\r\r");
    EXPECT_FALSE(Enabled(kCmdSendSummaryToScript)) << "only empty lines";
    mScript->GetScene(2).SetSceneSummary("Dusk.");
    // The command must be enabled once, with everything in place, so that the lock and then the
    // mode can each be seen to disable it alone.
    EXPECT_TRUE(Enabled(kCmdSendSummaryToScript));
    Lock(true);
    EXPECT_FALSE(Enabled(kCmdSendSummaryToScript)) << "locked";
    Lock(false);
    mCards->SetDisplayMode(OBIndexCardPane::kScriptCards);
    EXPECT_FALSE(Enabled(kCmdSendSummaryToScript)) << "script cards";
    const Paragraphs before = Contents();
    // Obeying the command in spite of its disabled state must leave the script as it is, so the
    // check is not left to the menu.
    mCards->ObeyCommand(kCmdSendSummaryToScript);
    EXPECT_EQ(Contents(), before);
}

} // namespace
