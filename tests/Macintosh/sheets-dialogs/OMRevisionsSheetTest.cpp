/*
 * Runs the revisions sheet against a document's revision manager: a test fills the manager with
 * sets, opens the sheet, works its panes by ID and then reads back the rows or the manager. The
 * sets have to be made before the sheet is opened, because the sheet shows what the manager holds
 * at that moment. Changes made in the sheet reach the manager on OK and are dropped on Cancel, so
 * checks on the manager come after one of those clicks, while checks on rows can come before.
 * Where an alert is expected, its answer is queued on mUser before the click that raises it.
 */
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/sheets-dialogs/OMRevisionsSheet.h"
#include "tests/Macintosh/SheetFixture.h"

#include <QSpinBox>

namespace {

constexpr PaneIDT kRows = FourCC("TABL");
constexpr PaneIDT kName = FourCC("NAME");
constexpr PaneIDT kLocation = 11;
constexpr PaneIDT kStyleBoxes[] = {66, 77, 8, 9};
constexpr PaneIDT kShowAllSets = FourCC("SHOW");
constexpr PaneIDT kShowAllMarks = FourCC("MRKS");
constexpr PaneIDT kMode = FourCC("MODE");
constexpr PaneIDT kCurrent = FourCC("CRNT");
constexpr PaneIDT kNew = FourCC("NEWW");
constexpr PaneIDT kDelete = FourCC("DELE");

class OMRevisionsSheetTest : public SheetFixture {
protected:
    OBRevisionMgr& Manager() { return Text().Data().Data().mRevisionMgr; }

    // Sets with IDs 1 … count, the first current.
    void MakeSets(std::int32_t count)
    {
        auto& revisions = Manager().GetRevisions();
        // Sets already in the manager would shift the positions; after clearing, index n holds ID
        // n + 1.
        revisions.clear();
        for (std::int32_t id = 1; id <= count; ++id) {
            OBRevisionObject revision;
            revision.SetName("Set " + std::to_string(id));
            revision.SetID(id);
            revisions.push_back(revision);
        }
        // The current set is kept as an index from 0 although IDs start at 1, so index 0 means the
        // set with ID 1.
        Manager().SetCurrentRevisionIndex(0);
    }
    std::unique_ptr<OMRevisionsSheet> Open() { return std::make_unique<OMRevisionsSheet>(*mDocument, *mWindow); }
    static LDataBrowser& Rows(OMRevisionsSheet& sheet) { return SheetFixture::Rows(sheet, kRows); }
    static void SelectRow(OMRevisionsSheet& sheet, UInt32 position) { SheetFixture::SelectRow(sheet, kRows, position); }
};

TEST_F(OMRevisionsSheetTest, DeletingTheOnlySetOnlyBeeps)
{
    MakeSets(1);
    auto sheet = Open();
    SelectRow(*sheet, 1);
    Click(*sheet, kDelete);
    EXPECT_EQ(mUser.Beeps(), 1);
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 1u);
}

TEST_F(OMRevisionsSheetTest, ActiveAndLastClearAndDisableTheShowAllBoxesAndAllChecksAndEnablesThem)
{
    MakeSets(1);
    // The two flags differ on purpose: a sheet that ran the effect of choosing All while opening
    // would check both boxes and fail the next two checks.
    Manager().SetShowAllSets(true);
    Manager().SetShowAllMarks(false);
    Manager().SetRevisionsShown(OBRevisionMgr::Shown::All);
    auto sheet = Open();
    // At opening the stored flags stand.
    EXPECT_EQ(Control(*sheet, kShowAllSets).GetValue(), 1);
    EXPECT_EQ(Control(*sheet, kShowAllMarks).GetValue(), 0);
    for (const PaneIDT choice : {FourCC("SHAC"), FourCC("SHLA")}) {
        // Going back to All checks and enables both boxes again, so the second choice has to clear
        // them itself and cannot profit from the first.
        Click(*sheet, FourCC("SHAL"));
        Click(*sheet, choice);
        for (const PaneIDT box : {kShowAllSets, kShowAllMarks}) {
            EXPECT_EQ(Control(*sheet, box).GetValue(), 0);
            EXPECT_FALSE(Control(*sheet, box).GetWidget()->isEnabled());
        }
    }
    Click(*sheet, FourCC("SHAL"));
    for (const PaneIDT box : {kShowAllSets, kShowAllMarks}) {
        EXPECT_EQ(Control(*sheet, box).GetValue(), 1);
        EXPECT_TRUE(Control(*sheet, box).IsEnabled());
    }
    Click(*sheet, FourCC("SHLA"));
    Click(*sheet, msg_OK);
    EXPECT_EQ(Manager().GetRevisionsShown(), OBRevisionMgr::Shown::Last);
    EXPECT_FALSE(Manager().GetShowAllSets());
}

TEST_F(OMRevisionsSheetTest, ASetAddedAfterOneWasDeletedNeverTakesItsID)
{
    MakeSets(3);
    auto sheet = Open();
    SelectRow(*sheet, 3);
    Click(*sheet, kDelete);
    ASSERT_EQ(Rows(*sheet).GetItemCount(), 2u);
    Click(*sheet, kNew);
    EXPECT_EQ(Control(*sheet, kName).GetDescriptor(), "Revision");
    Click(*sheet, msg_OK);
    ASSERT_EQ(Manager().GetRevisions().size(), 3u);
    // IDs 1 and 2 remain after the deletion, so one above the highest left would be 3 again.
    // Getting 4 shows that the deleted ID still counts.
    EXPECT_EQ(Manager().GetRevisions().back().GetID(), 4);
}

TEST_F(OMRevisionsSheetTest, ANewSetTakesTheBaseNameOrTheFirstNumberAfterItThatIsFree)
{
    MakeSets(2);
    Manager().GetRevisions()[0].SetName("Revision");
    Manager().GetRevisions()[1].SetName("Revision1");
    auto sheet = Open();
    Click(*sheet, kNew);
    // "Revision" and "Revision1" are both taken, so the count goes on to 2, written directly after
    // the base name.
    EXPECT_EQ(Control(*sheet, kName).GetDescriptor(), "Revision2");
}

TEST_F(OMRevisionsSheetTest, DeletingAnUnusedSetBeforeTheCurrentOneAsksNothingAndKeepsTheSameSetCurrent)
{
    MakeSets(3);
    Manager().SetCurrentRevisionIndex(2);
    auto sheet = Open();
    SelectRow(*sheet, 1);
    Click(*sheet, kDelete);
    Click(*sheet, msg_OK);
    ASSERT_EQ(Manager().GetRevisions().size(), 2u);
    // The current set was at index 2 with ID 3. With the row before it gone, the index has to drop
    // to 1 to keep pointing at ID 3.
    EXPECT_EQ(Manager().GetCurrentRevisionIndex(), 1);
    EXPECT_EQ(Manager().GetRevisions()[1].GetID(), 3);
    EXPECT_TRUE(mUser.Asked().empty());
}

TEST_F(OMRevisionsSheetTest, WhenEveryIDIsTakenAddingIsRefused)
{
    // Uses up the IDs from 1 to the highest, so New finds none free and must raise the alert
    // instead of adding a row.
    MakeSets(OBRevisionsDialog::kHighestID);
    auto sheet = Open();
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(*sheet, kNew);
    EXPECT_EQ(Rows(*sheet).GetItemCount(), static_cast<UInt32>(OBRevisionsDialog::kHighestID));
}

TEST_F(OMRevisionsSheetTest, TheCurrentSetIsRefusedAndASetInUseGoesOnlyWhenTheUserSays)
{
    MakeSets(2);
    Text().TypeText("Revised");
    // "Revised" has seven characters, so the range 0 to 7 puts all of it in set 2. Set 1 is
    // current and set 2 is in use, which gives the two kinds of refusal.
    Text().SetRevisionStamp(2, OBRangeSpec(0, 7));
    auto sheet = Open();
    SelectRow(*sheet, 1);
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(*sheet, kDelete);
    EXPECT_EQ(mUser.LastAsked().mMessage, OBGetXMLString("32886"));
    SelectRow(*sheet, 2);
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kCancel);
    Click(*sheet, kDelete);
    EXPECT_EQ(mUser.LastAsked().mMessage, OBGetXMLString("32887"));
    // Two empty strings would also compare equal, so the message is checked to hold some text.
    EXPECT_FALSE(mUser.LastAsked().mMessage.empty());
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 2u);
    SelectRow(*sheet, 2);
    mUser.Then(OBQuestion::Kind::Alert, OBAnswer::kOK);
    Click(*sheet, kDelete);
    EXPECT_EQ(Rows(*sheet).GetItemCount(), 1u);
    Click(*sheet, msg_OK);
    // Deleting the set leaves the text in place and puts its stamp back from 2 to 0.
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 7)), std::optional<std::int32_t>(0));
}

TEST_F(OMRevisionsSheetTest, ClearingTheFourStyleBoxesClearsEveryStyleBit)
{
    MakeSets(1);
    // All 32 bits are set, so the zero expected at the end also covers bits that do not have a box
    // of their own.
    Manager().GetRevisions().front().SetStyle(0xFFFFFFFF);
    auto sheet = Open();
    SelectRow(*sheet, 1);
    for (const PaneIDT box : kStyleBoxes) {
        EXPECT_EQ(Control(*sheet, box).GetValue(), 1);
        Control(*sheet, box).SetValue(0);
    }
    Click(*sheet, msg_OK);
    EXPECT_EQ(Manager().GetRevisions().front().GetStyle(), 0u);
}

TEST_F(OMRevisionsSheetTest, TheMarkPositionIsStoredInWholePointsUpTo648)
{
    MakeSets(1);
    auto sheet = Open();
    // The value is set on the Qt spin box itself, past the pane, which requires the pane's widget
    // to be a QSpinBox. 700 is above the limit and has to end as 648.
    static_cast<QSpinBox*>(Control(*sheet, kLocation).GetWidget())->setValue(700);
    Click(*sheet, msg_OK);
    EXPECT_EQ(Manager().GetLocation(), 648);
}

TEST_F(OMRevisionsSheetTest, AfterAcceptingNewTypingTakesTheNewCurrentSet)
{
    MakeSets(2);
    auto sheet = Open();
    Control(*sheet, kMode).SetValue(1);
    // The menu counts from 1: value 2 is index 1, the set with ID 2, and that ID is what the typed
    // text is stamped with below.
    Control(*sheet, kCurrent).SetValue(2);
    Click(*sheet, msg_OK);
    EXPECT_TRUE(Manager().GetRevisionMode());
    EXPECT_EQ(Manager().GetCurrentRevisionIndex(), 1);
    Text().TypeText("New");
    EXPECT_EQ(Text().RevisionStampOf(OBRangeSpec(0, 3)), std::optional<std::int32_t>(2));
}

TEST_F(OMRevisionsSheetTest, CancelLeavesTheSetsAsTheyWere)
{
    MakeSets(2);
    auto sheet = Open();
    Click(*sheet, kNew);
    Type(*sheet, kName, "Blue");
    Click(*sheet, msg_Cancel);
    EXPECT_FALSE(sheet->IsOpen());
    EXPECT_EQ(Manager().GetRevisions().size(), 2u);
}

} // namespace
