/*
 * Drives the scene navigator's table without a window: the fixture makes a script and a table
 * whose view is plain member data, the tests change the script or call the table, and then read
 * back columns, cells, selected row and sort. Changes made straight on a scene reach the rows when
 * Rebuild runs or a notice is posted, so the order of edit, rebuild and check matters throughout.
 * Scene indices start at 0 while the Order column starts at 1. Preferences carry state from one
 * table to the next, which is how a restart is imitated.
 */
#include "tests/support/TestPaths.h"
#include "tests/Common/scene-navigator/RecordingSceneTable.h"

#include "tests/Common/ScriptParagraphs.h"
#include "tests/Common/scene-navigator/NavigatorPaneFixture.h"
#include "tests/Common/scene-panes/ChoosingMenus.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/support/NotificationRecorder.h"

#include "Common/scene-navigator/OBNavigateSceneMessage.h"
#include "Common/scene-navigator/OBSceneDynamic.h"
#include "Common/script-pane/OBScriptDisplay.h"
#include "Common/script-text/pagination/OBScriptMeasurements.h"
#include "Common/script-text/scenes/OBSceneDynamicSceneHeading.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/strings/OBStringResource.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxePages.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

namespace {

class SceneNavigatorTableTest : public NavigatorPaneFixture {
protected:
    void SetUp() override
    {
        // The table is made after the base fixture is up and released before it comes down, so it
        // lives entirely within the life of the script and pane it is tested with.
        NavigatorPaneFixture::SetUp();
        mTable = std::make_shared<RecordingSceneTable>();
        mTable->SetUpColumns();
        mTable->Rebuild();
    }
    void TearDown() override
    {
        mTable.reset();
        NavigatorPaneFixture::TearDown();
    }

    // Titles go to scenes 0, 1, 2 and so on; a shorter list leaves the later scenes' titles as
    // they were, and a longer one than the script has scenes would ask for a scene that is not
    // there. The rebuild at the end also picks up other scene changes made just before the call.
    void SetTitles(const std::vector<std::string>& titles)
    {
        for (std::size_t scene = 0; scene < titles.size(); ++scene)
            mScript->GetScene(static_cast<std::int32_t>(scene)).SetSceneTitle(titles[scene]);
        mTable->Rebuild();
    }
    // The scene numbers in displayed order, so a sort can be checked as a permutation: {"5", "2",
    // ...} means the fifth scene is in the top row.
    std::vector<std::string> Orders() { return mTable->ColumnTexts(OBSceneDynamicTable::kOrder); }

    std::shared_ptr<RecordingSceneTable> mTable;
};

using Names = std::vector<std::string>;

} // namespace

TEST_F(SceneNavigatorTableTest, StartsWithTheDefaultColumnsAndTheirWidths)
{
    EXPECT_EQ(mTable->ColumnNames(), (Names{"Order", "Title", "Location", "Color", "Page"}));
    std::vector<int> widths;
    for (const OBTableColumn& column : mTable->mColumns)
        widths.push_back(column.width);
    EXPECT_EQ(widths, (std::vector<int>{53, 100, 100, 53, 50}));

    // Length is not among the five columns shown, yet MakeColumn still describes it with its own
    // width and alignment.
    const OBTableColumn length = mTable->MakeColumn("Length");
    EXPECT_EQ(length.width, 61);
    EXPECT_EQ(length.alignment, 2);
    const OBTableColumn color = mTable->MakeColumn("Color");
    EXPECT_EQ(color.alignment, 1);
    EXPECT_EQ(color.image, 1);
    // Mood is no column of the table, so this width of 40 is what an unknown name gets.
    EXPECT_EQ(mTable->MakeColumn("Mood").width, 40);
}

TEST_F(SceneNavigatorTableTest, RowsCarryEachScenesCells)
{
    // The colour is set before the titles because SetTitles does the rebuild that brings both into
    // the rows.
    mScript->GetScene(2).SetColorIndex(3);
    SetTitles({"", "", "Kitchen fight"});
    EXPECT_EQ(mTable->mRowCount, 6);
    EXPECT_EQ(Orders(), (Names{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(mTable->GetCell(2, "Title").text, "Kitchen fight");
    EXPECT_EQ(mTable->GetCell(2, "Intro").text, "INT");
    EXPECT_EQ(mTable->GetCell(2, "Location").text, "TWO");
    // A colour travels in the cell's number; the title's cell carries its value as text and leaves
    // the number at -1.
    EXPECT_EQ(mTable->GetCell(2, "Color").number, 3.0F);
    EXPECT_EQ(mTable->GetCell(2, "Title").number, -1.0F);
    // Past the rows and outside the columns: the absent cell.
    for (const OBTableCell& cell : {mTable->GetCell(6, "Title"), mTable->GetCell(-1, "Title"), mTable->GetCell(0, "Mood")}) {
        EXPECT_EQ(cell.name, "");
        EXPECT_EQ(cell.number, -1.0F);
    }
}

TEST_F(SceneNavigatorTableTest, SortsWithSceneOrderBreakingTies)
{
    // Titles compare without regard to case and an empty one sorts first: "" (5), Alpha and alpha
    // (2, 4), beta and BETA (1, 3), Gamma (6). Descending is the exact reverse, so tied scenes
    // turn round too: 3 comes before 1.
    SetTitles({"beta", "Alpha", "BETA", "alpha", "", "Gamma"});
    const std::vector<int> colors{3, 0, 2, 0, 3, 1};
    for (std::size_t scene = 0; scene < colors.size(); ++scene)
        mScript->GetScene(static_cast<std::int32_t>(scene)).SetColorIndex(colors[scene]);
    // SetTitles rebuilt before the colours were given, so the rows need another rebuild to know
    // them.
    mTable->Rebuild();
    struct SortCase {
        const char* column;
        bool ascending;
        Names orders;
    };
    // Location compares as a word, not by position in the script: the third scene's TWO comes
    // fifth.
    const SortCase cases[] = {
        {"Title", true, {"5", "2", "4", "1", "3", "6"}},
        {"Title", false, {"6", "3", "1", "4", "2", "5"}},
        {"Color", true, {"2", "4", "6", "3", "1", "5"}},
        {"Page", true, {"1", "2", "3", "4", "5", "6"}},
        {"Scene #", false, {"6", "5", "4", "3", "2", "1"}},
        {"Location", true, {"6", "5", "2", "4", "3", "1"}},
        {"Length", true, {"2", "4", "5", "1", "3", "6"}},
    };
    for (const SortCase& c : cases) {
        // The cases run on one table, so each starts from the rows the last one left. After Title
        // descending, scene 4 stands above scene 2; a sort that merely kept ties as it found them
        // would then give 4, 2 for Color, where 2, 4 is expected.
        mTable->SortBy(c.column, c.ascending);
        EXPECT_EQ(Orders(), c.orders) << c.column << (c.ascending ? " ascending" : " descending");
    }
}

// A script's table lays the text out only up to the rows whose page or length it is asked, until it is sorted by
// length; what it tells meanwhile is what it tells once the whole text is laid out.
TEST_F(SceneNavigatorTableTest, LaysOutOnlyUpToTheScenesWhosePageOrLengthIsAsked)
{
    // Blocks this small start every page or two.
    OBTxeEngineGlobals()->maximumBlockSize = 2048;
    Text().SetFrame({0, 0, 612, 792});
    SetScriptParagraphs(*mScript, GeneratedScriptParagraphs(TestPaths::DataFolder() + "/scripts/synth10-seed4.tsv"));
    mScript->SceneListChanged();
    // Laying out no block tells only whether any is left.
    const auto laidOutToTheEnd = [this] { return OBTxeLayOutBlocks(Text().EngineDocument(), 0); };
    // Without text still waiting to be laid out, the later checks on how far the layout went would
    // prove nothing.
    ASSERT_FALSE(laidOutToTheEnd());
    mTable->ToggleColumn("Length");
    mTable->Rebuild();
    ASSERT_EQ(mTable->mRowCount, 12);
    constexpr int kShown = 2;
    Names pages;
    Names lengths;
    // Reading these cells is what asks for pages and lengths. The answers are kept so they can be
    // compared with those given after the full layout.
    for (int row = 0; row < kShown; ++row) {
        pages.push_back(mTable->GetCell(row, "Page").text);
        lengths.push_back(mTable->GetCell(row, "Length").text);
    }
    EXPECT_EQ(pages.front(), "1");
    // Two of the twelve rows have been measured, and there must still be blocks left over.
    EXPECT_FALSE(laidOutToTheEnd());

    // Ordering by length needs the length of every scene, so the sort itself has to finish the
    // layout.
    mTable->SortBy("Length", true);
    EXPECT_TRUE(laidOutToTheEnd());
    // Lengths are compared as numbers, because as text "10" would come before "2".
    std::vector<double> sorted;
    for (int row = 0; row < mTable->mRowCount; ++row)
        sorted.push_back(ParseEighths(mScript->GetScene(mTable->SceneIndexOfRow(row)).LengthText()));
    EXPECT_TRUE(std::is_sorted(sorted.begin(), sorted.end()));
    // The values told early, with most of the text not yet measured, must not change once
    // everything is laid out.
    for (int scene = 0; scene < kShown; ++scene) {
        EXPECT_EQ(pages[scene], mScript->GetScene(scene).PageLabel()) << scene;
        EXPECT_EQ(lengths[scene], mScript->GetScene(scene).LengthText()) << scene;
    }
    // Back in scene order, row 11 is scene 11 again, the last of the twelve. Its page being past 5
    // shows that the script is long enough for a partial layout to mean something.
    mTable->SortBy("Order", true);
    EXPECT_EQ(mTable->GetCell(11, "Page").text, mScript->GetScene(11).PageLabel());
    EXPECT_GT(std::stoi(mTable->GetCell(11, "Page").text), 5);
}

// Every cell of every displayed row, the page and length measured.
std::vector<std::vector<std::string>> AllCells(RecordingSceneTable& table)
{
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < table.mRowCount; ++row) {
        // The scene index leads the row, so two tables compare equal only if their rows also show
        // the same scenes.
        std::vector<std::string> cells{std::to_string(table.SceneIndexOfRow(row))};
        // This goes through the full list of columns and not just those displayed, so a stale
        // value in a hidden column shows up as well.
        for (const std::string& column : OBSceneDynamicTable::AllColumns()) {
            const OBTableCell cell = table.GetCell(row, column);
            // Text and number are both kept, since a cell may carry its value in either;
            // std::to_string writes a number of -1 as -1.000000.
            cells.push_back(cell.name + "=" + cell.text + "/" + std::to_string(cell.number));
        }
        rows.push_back(std::move(cells));
    }
    return rows;
}

// The table keeps the rows an edit left alone; after each edit they are what a table made afresh shows, sorted by
// scene order and by location.
TEST_F(SceneNavigatorTableTest, RowsKeptThroughAnEditAreThoseOfAFreshTable)
{
    // The start is looked up when an edit runs, not when the list is built, because each edit runs
    // once per sort and on text that has been refilled in between. Small offsets from it stay in
    // the heading, while 9 and 10 reach the action below it.
    const auto headingAt = [this](std::int32_t scene) { return mScript->GetSceneStart(scene); };
    const std::vector<std::pair<std::string, std::function<void()>>> edits{
        {"typed into a heading", [&] { Text().InsertText("X", OBRangeSpec(headingAt(2) + 6), true, false); }},
        {"typed into an action", [&] { Text().InsertText("X", OBRangeSpec(headingAt(2) + 10), true, false); }},
        {"a heading's letter typed over",
         [&] { Text().InsertText("Q", OBRangeSpec(headingAt(3) + 5, headingAt(3) + 6), true, false); }},
        {"a heading's letter deleted", [&] { Text().DeleteText(OBRangeSpec(headingAt(4) + 5, headingAt(4) + 6)); }},
        {"an action made a heading",
         [&] { mScript->SetElementTypeOfRange(kHeading, OBRangeSpec(headingAt(2) + 9), false); }},
        {"a heading made an action",
         [&] { mScript->SetElementTypeOfRange(kAction, OBRangeSpec(headingAt(3)), false); }},
        {"a scene deleted", [&] { mScript->DeleteScene(1); }},
        {"a scene inserted", [&] { mScript->InsertSceneBefore(3); }},
        {"a scene moved to the front", [&] {
             // The scene is cut first and then pasted at -1, which stands for the place before
             // scene 0.
             mScript->CutScenes({mScript->GetScene(4)});
             mScript->PasteScenes(-1);
         }},
        {"a scene cut and the cut undone", [&] {
             mScript->CutScenes({mScript->GetScene(2)});
             mScript->SceneListChanged();
             // This extra rebuild makes the table take in the script without the cut scene, so the
             // undo brings back a scene whose row it has already dropped.
             mTable->Rebuild();
             mUndo.Undo();
         }},
        {"a title and a colour given", [&] {
             // Neither call changes a character of the script, so rows kept because their text is
             // the same would miss the new title and colour.
             mScript->GetScene(3).SetSceneTitle("Chase");
             mScript->GetScene(5).SetColorIndex(2);
         }},
        {"a time of day made known", [&] {
             // Offset 8 is where the location ONE ends, so the heading now reads ONE - LATER. The
             // table is rebuilt with that text before the entry is added to the known locations;
             // the heading then stays as it was while the way it is split may change, and the kept
             // row has to follow.
             Text().InsertText(" - LATER", OBRangeSpec(headingAt(1) + 8), true, false);
             mScript->SceneListChanged();
             mTable->Rebuild();
             Text().Data().Data().mSmartTypeLocations.emplace_back("ONE - LATER");
         }},
    };
    // Order is sorted ascending and Location descending, as the comparison with kOrder below
    // decides.
    for (const std::string sort : {OBSceneDynamicTable::kOrder, OBSceneDynamicTable::kLocation}) {
        for (const auto& [name, edit] : edits) {
            const Paragraphs before = Contents();
            mTable->SortBy(sort, sort == OBSceneDynamicTable::kOrder);
            mTable->Rebuild();
            // The result is dropped; the call is there to have every cell worked out before the
            // edit, so the table has old values it could wrongly keep.
            AllCells(*mTable);
            edit();
            // The script's scene list is brought up to date before the rebuild that reads it; the
            // edits that rebuild midway keep to the same order.
            mScript->SceneListChanged();
            mTable->Rebuild();
            // This table has no rows from before the edit, so whatever it shows was worked out
            // from the script as it now stands.
            RecordingSceneTable fresh;
            fresh.SetUpColumns();
            fresh.SortBy(sort, sort == OBSceneDynamicTable::kOrder);
            fresh.Rebuild();
            EXPECT_EQ(AllCells(*mTable), AllCells(fresh)) << name << " by " << sort;
            EXPECT_EQ(mTable->mRowCount, mScript->GetSceneCount()) << name;
            // The facts the list's headings give, as each scene tells them itself.
            for (int row = 0; row < mTable->mRowCount; ++row) {
                // Two tables could agree and both be wrong, so the cells are also checked against
                // what the scenes and their headings say.
                const OBParagraphRef scene = mScript->GetScene(mTable->SceneIndexOfRow(row));
                const OBSceneDynamicSceneHeading heading(scene, *mScript);
                EXPECT_EQ(mTable->GetCell(row, "Location").text, heading.GetLocation()) << name << row;
                EXPECT_EQ(mTable->GetCell(row, "Time").text, heading.GetTimeOfDay()) << name << row;
                EXPECT_EQ(mTable->GetCell(row, "Title").text, scene.SceneTitle()) << name << row;
                EXPECT_EQ(mTable->GetCell(row, "Scene #").text, scene.SceneNumberText()) << name << row;
                EXPECT_EQ(mTable->GetCell(row, "Color").number, static_cast<float>(scene.ColorIndex())) << name << row;
            }
            // Back to the six scenes for the next edit.
            Text().DeleteRange(OBRangeSpec(0, Text().TextLength()));
            // The saved paragraphs are put back for the next edit, which relies on the same scene
            // indices and offsets.
            Fill(before);
            mScript->SceneListChanged();
        }
    }
}

TEST_F(SceneNavigatorTableTest, SelectsAndNavigatesThroughTheDisplayedRows)
{
    // Descending order turns the rows round: among six scenes, scene 5 is in row 0 and scene 1 in
    // row 5 - 1 = 4, which tells row numbers and scene numbers apart.
    mTable->SortBy("Order", false);
    mTable->SelectScene(mScript->GetScene(5));
    EXPECT_EQ(mTable->mSelectedRow, 0);
    EXPECT_EQ(mTable->mScrolledTo, 0);
    mTable->SelectScene(mScript->GetScene(1));
    EXPECT_EQ(mTable->mSelectedRow, 4);
    // An empty reference names no scene, and the selection is cleared instead of left on row 4.
    mTable->SelectScene(OBParagraphRef());
    EXPECT_EQ(mTable->mSelectedRow, -1);

    NotificationRecorder navigations({kNavigateScene});
    int navigatedTo = -1;
    // Reads the scene index while the notice is being delivered and writes it through a reference,
    // so navigatedTo has to be declared before the reader and outlive it. The cast in Notify
    // relies on the observer being registered for kNavigateScene alone.
    struct SceneReader : OBObserver {
        int& scene;
        explicit SceneReader(int& to) : scene(to) { OBNotificationCenter::Instance().AddObserver(this, kNavigateScene, nullptr); }
        ~SceneReader() override { OBNotificationCenter::Instance().RemoveObserver(this, ""); }
        void Notify(const OBNotification& n) override
        {
            scene = static_cast<const OBNavigateSceneMessage*>(n.GetMessage())->GetSceneIndex();
        }
    } reader(navigatedTo);
    // Row -1 is what the table has when nothing is selected; navigating to it posts no notice.
    mTable->NavigateToRow(-1);
    EXPECT_TRUE(navigations.Posts().empty());
    // Row 1 of the descending table is scene 5 - 1 = 4, so the notice must carry the scene and not
    // the row.
    mTable->NavigateToRow(1);
    EXPECT_EQ(navigatedTo, 4);
}

TEST_F(SceneNavigatorTableTest, FollowsTheActivePanesSelection)
{
    OBSceneDynamic dynamic(mTable);
    mPane->SelectOnlyScene(3);
    // The sender is passed as the pane's OBSubject part, whose address may differ from that of the
    // pane itself when a class has several bases.
    OBNotificationCenter::Instance().Post(kSelectedSceneChanged, static_cast<OBSubject*>(mPane.get()));
    EXPECT_EQ(mTable->mSelectedRow, 3);
    // Another pane's notice moves nothing.
    mPane->SelectOnlyScene(1);
    // The pane does select scene 1 by now, but the notice does not come from it, so row 3 stays
    // selected.
    OBNotificationCenter::Instance().Post(kSelectedSceneChanged, nullptr);
    EXPECT_EQ(mTable->mSelectedRow, 3);
    // Even the right sender changes nothing while the table is not showing.
    mTable->mShowing = false;
    OBNotificationCenter::Instance().Post(kSelectedSceneChanged, static_cast<OBSubject*>(mPane.get()));
    EXPECT_EQ(mTable->mSelectedRow, 3);
    mTable->mShowing = true;
    mScript->GetScene(1).SetSceneTitle("Renamed");
    // No rebuild is called here: the notice alone must refresh the title, and it also catches up
    // with the selection of scene 1 that was passed over while hidden.
    OBNotificationCenter::Instance().Post(kScenePropertiesChanged, mScript.get());
    EXPECT_EQ(mTable->GetCell(1, "Title").text, "Renamed");
    EXPECT_EQ(mTable->mSelectedRow, 1);
}

TEST_F(SceneNavigatorTableTest, KeepsTheSortInThePreferences)
{
    mTable->SortBy("Title", false);
    // A second table shares nothing with the first but the stored preferences, as after a new
    // start.
    RecordingSceneTable restarted;
    restarted.SetUpColumns();
    restarted.LoadSortPreferences();
    EXPECT_EQ(restarted.mSortColumn, "Title");
    EXPECT_FALSE(restarted.mAscending);

    // A stored sort on a column no longer shown.
    OBPreference().SetString("Navigator.Sort.by", "Time");
    // Time is not among the default columns. The table held Title from the first load, so Order is
    // a real fallback and not a value left untouched.
    restarted.LoadSortPreferences();
    EXPECT_EQ(restarted.mSortColumn, "Order");
}

TEST_F(SceneNavigatorTableTest, HeaderMenuShowsAndHidesColumnsButOrder)
{
    StChoosingMenus menus;
    // The choice is set before the menu opens, because the menu answers at once from inside
    // ShowColumnMenu.
    menus.ChooseText("Length");
    mTable->ShowColumnMenu({10, 10});
    // There is one item for each of the nine columns. The first is Order, checked but disabled,
    // since it can't be hidden.
    ASSERT_EQ(menus.Offered().size(), 9U);
    EXPECT_FALSE(menus.Offered()[0].enabled);
    EXPECT_TRUE(menus.Offered()[0].checked);
    EXPECT_FALSE(menus.Offered()[2].checked);
    EXPECT_EQ(mTable->ColumnNames(), (Names{"Order", "Title", "Location", "Color", "Page", "Length"}));
    // A newly shown column goes to the right end, and the view is scrolled there once so it can be
    // seen.
    EXPECT_EQ(mTable->mScrolledRight, 1);
    menus.ChooseText("Title");
    mTable->ShowColumnMenu({10, 10});
    // The disabled item is refused by the menu itself, so the direct toggle below checks that the
    // table refuses to hide Order too.
    menus.ChooseText("Order");
    mTable->ShowColumnMenu({10, 10});
    mTable->ToggleColumn("Order");
    EXPECT_EQ(mTable->ColumnNames(), (Names{"Order", "Location", "Color", "Page", "Length"}));
}

TEST_F(SceneNavigatorTableTest, RestartBringsBackOnlyShownColumnsInSavedOrderAndWidths)
{
    // The toggles leave Order, Color, Page, Length; the swap makes that Page, Color, Order,
    // Length, so the width of 77 belongs to Color.
    mTable->ToggleColumn("Length");
    mTable->ToggleColumn("Location");
    mTable->ToggleColumn("Title");
    std::swap(mTable->mColumns[0], mTable->mColumns[2]);
    mTable->mColumns[1].width = 77;
    // The columns were rearranged straight in the vector, without the table being told, so the
    // layout has to be saved explicitly.
    mTable->SaveColumnLayout();
    const Names saved = mTable->ColumnNames();

    RecordingSceneTable restarted;
    restarted.SetUpColumns();
    EXPECT_EQ(restarted.ColumnNames(), saved);
    EXPECT_EQ(restarted.mColumns[1].width, 77);
    // Title was hidden when the layout was saved, and it comes back with its default width.
    EXPECT_EQ(restarted.MakeColumn("Title").width, 100);
}

TEST_F(SceneNavigatorTableTest, ALayoutSavedAgainAsItStandsLeavesTheSettingsFileAlone)
{
    const TemporaryFolder folder;
    // The old factory is deleted before the new one is made, because the new object is not kept
    // here and is reached through Instance() from then on.
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    const std::string settings = folder.Path() + "config/ombrel/preferences";
    // A second name for the file as written: a rewrite puts a new file in its place.
    const auto rewritten = [&settings] {
        struct stat status {};
        // With the second name the file has a link count of 2. Replacing it leaves a new file with
        // a count of 1, and a file that can't be read also counts as rewritten.
        return ::stat(settings.c_str(), &status) != 0 || status.st_nlink != 2;
    };
    mTable->ToggleColumn("Length");
    mTable->SaveColumnLayout();
    // If the link failed, the count would stay at 1 and every save would look like a rewrite, so
    // the test stops here.
    ASSERT_EQ(::link(settings.c_str(), (folder.Path() + "as written").c_str()), 0);

    mTable->SaveColumnLayout();
    EXPECT_FALSE(rewritten());

    // One width differs now, which must be enough to have the file written.
    mTable->mColumns[1].width += 13;
    mTable->SaveColumnLayout();
    EXPECT_TRUE(rewritten());
    // A new factory holds nothing the old one had in memory, so the second table can find the
    // layout only in the file.
    delete OBPreferencesFactory::Instance();
    new OBFilePreferencesFactory("ombrel");
    RecordingSceneTable restarted;
    restarted.SetUpColumns();
    EXPECT_EQ(restarted.ColumnNames(), mTable->ColumnNames());
    EXPECT_EQ(restarted.mColumns[1].width, mTable->mColumns[1].width);
}

TEST(SceneNavigatorColumnNamesTest, NumberedStringsNameTheColumns)
{
    const std::vector<std::pair<std::int32_t, std::string>> strings{
        {41007, "Location"}, {41008, "Intro"}, {41009, "Time"},  {41010, "Title"},  {41011, "Order"},
        {41012, "Color"},    {41013, "Length"}, {41014, "Page"}, {41015, "Scene #"}};
    // Each number must give the exact name by which the table knows a column. The iterators come
    // from separate calls to AllColumns, which therefore has to return the same container each
    // time.
    for (const auto& [number, name] : strings) {
        EXPECT_EQ(OBStringResource(number).GetString(), name) << number;
        EXPECT_NE(std::find(OBSceneDynamicTable::AllColumns().begin(), OBSceneDynamicTable::AllColumns().end(), name),
                  OBSceneDynamicTable::AllColumns().end());
    }
}
