// The smart type window's items and cells as the manager sees them, with no platform window.
#include "Common/smart-type/OBSmartTypeWindow.h"

#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/base/OBEvent.h"

#include <gtest/gtest.h>

namespace {

// Stands in for the real manager, so a test can tell whether the window asked for its selection to
// be accepted without any text being changed.
class AcceptCountingMgr : public OBSmartTypeMgr {
public:
    void AcceptSelection() override { ++mAccepted; }
    int mAccepted = 0;
};

// Two items to a row; counts what it redraws.
class TwoColumnWindow : public OBSmartTypeWindow {
public:
    int mRowChanges = 0;

protected:
    // Three items then fill two rows, Action and Name above Plain, and leave cell 3 empty.
    std::int32_t GetColumnCount() const override { return 2; }
    void RowsChanged() override { ++mRowChanges; }
};

class OBSmartTypeWindowTest : public testing::Test {
protected:
    // The members are already built when this body runs, and the destructor's body runs before
    // they go, so the installed pointer is valid for as long as it is set.
    OBSmartTypeWindowTest() { OBSmartTypeMgr::Install(&mManager); }
    ~OBSmartTypeWindowTest() override { OBSmartTypeMgr::Install(nullptr); }

    // A letter key carries a character and code 0, an arrow only a code. The window tells choosing
    // from moving by this.
    static OBKeyEvent Key(char character) { return OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(character, 0)); }
    static OBKeyEvent Arrow(std::int32_t key) { return OBKeyEvent(false, false, false, OBClock::Time{}, OBKey(key)); }

    AcceptCountingMgr mManager;
    TwoColumnWindow mWindow;
    const std::vector<OBSmartTypeListItem> mItems{OBSmartTypeListItem("Action", 'A'), OBSmartTypeListItem("Name", '1'),
                                                  OBSmartTypeListItem("Plain")};
};

TEST_F(OBSmartTypeWindowTest, AnItemShowsItsKeyInBracketsBeforeItsNameAndWithoutOneOnlyItsName)
{
    EXPECT_EQ(mItems[1].GetDisplayText(), "[1] Name");
    EXPECT_EQ(mItems[2].GetDisplayText(), "Plain");
}

// Lists are compared by value: a separate copy with the same contents causes no second redraw. A
// changed key, '1' to '2', is enough to make the list new, which redraws it and drops the
// selection to -1.
TEST_F(OBSmartTypeWindowTest, AnEqualListKeepsTheSelectionAndIsNotDrawnAgain)
{
    mWindow.SetItems(mItems);
    mWindow.Select(2);
    const std::vector<OBSmartTypeListItem> same = mItems;
    mWindow.SetItems(same);
    EXPECT_EQ(mWindow.mRowChanges, 1);
    EXPECT_EQ(mWindow.GetSelectedIndex(), 2);

    mWindow.SetItems({mItems[0], OBSmartTypeListItem("Name", '2'), mItems[2]});
    EXPECT_EQ(mWindow.mRowChanges, 2);
    EXPECT_EQ(mWindow.GetSelectedIndex(), -1);
}

// Three items in two columns make four cells. Cell 3 can be selected although it holds nothing;
// cell 4 lies outside and selects nothing, giving -1. Down goes from 0 to 2, one full row, and
// left goes from 2 to 1, across the row's edge.
TEST_F(OBSmartTypeWindowTest, TheEmptyCellAfterTheLastItemGivesAnEmptyItemAndArrowsMoveByARow)
{
    mWindow.SetItems(mItems);
    mWindow.Select(3);
    EXPECT_EQ(mWindow.GetSelectedIndex(), 3);
    EXPECT_EQ(mWindow.GetSelected(), OBSmartTypeListItem());
    mWindow.Select(4);
    EXPECT_EQ(mWindow.GetSelectedIndex(), -1);

    mWindow.Select(0);
    EXPECT_TRUE(mWindow.HandleKey(Arrow(OBKey::kDownArrow)));
    EXPECT_EQ(mWindow.GetSelected().GetName(), "Plain");
    EXPECT_TRUE(mWindow.HandleKey(Arrow(OBKey::kLeftArrow)));
    EXPECT_EQ(mWindow.GetSelected().GetName(), "Name");
}

// While hidden, the window refuses even a letter that has an item. Shown, 'a' finds the key 'A',
// selects Action and accepts it at once. A letter without an item and a key without a character
// are both refused, so the count stays at 1.
TEST_F(OBSmartTypeWindowTest, ALetterChoosesTheItemOfThatKeyInAnyCaseAndAcceptsItOnlyWhileShown)
{
    mWindow.SetItems(mItems);
    EXPECT_FALSE(mWindow.HandleCommandKey(Key('a')));
    EXPECT_EQ(mManager.mAccepted, 0);

    mWindow.Show("Title", {0, 0});
    EXPECT_TRUE(mWindow.HandleCommandKey(Key('a')));
    EXPECT_EQ(mWindow.GetSelected().GetName(), "Action");
    EXPECT_EQ(mManager.mAccepted, 1);
    EXPECT_FALSE(mWindow.HandleCommandKey(Key('z')));
    EXPECT_FALSE(mWindow.HandleCommandKey(Arrow(OBKey::kDownArrow)));
    EXPECT_EQ(mManager.mAccepted, 1);
    mWindow.Hide();
}

} // namespace
