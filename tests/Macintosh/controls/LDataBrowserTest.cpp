/*
 * Checks a browser list from the outside: its rows in the tree view that shows them, the
 * notifications its items get and the messages its listeners hear. The fixture's Make builds a
 * window around one browser from a JSON description, Add and AddUnder give it items, and the items
 * write into a tally that the fixture keeps. A test that compares these records clears them first,
 * then acts through a call, a mouse event or a key. The records must outlive the window, since
 * items still write while it is being destroyed.
 */
#include "Macintosh/controls/LDataBrowser.h"
#include "Macintosh/controls/LDataBrowserItemIterator.h"
#include "Core/Common/base/OBException.h"
#include "platform/toolbox/Appearance.h"
#include "platform/drawing/DrawingPort.h"
#include "platform/framework/LComparator.h"
#include "platform/framework/LWindow.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Core/Macintosh/DragSubstitutes.h"
#include "tests/Macintosh/DataBrowserRows.h"

#include <QApplication>
#include <QDropEvent>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLineEdit>
#include <QMimeData>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The columns in Make name the property by these four characters, so the two must stay the same.
constexpr DataBrowserPropertyID kRankProperty = FourCC("rank");

// Each item counts its destructions and notifications in the test's tallies.
struct Tally {
    int destroyed = 0;
    std::vector<std::pair<std::string, DataBrowserItemNotification>> told;
};

class NamedItem : public LDataBrowserItem {
public:
    NamedItem(std::string name, std::string rank, Tally& tally) : mName(std::move(name)), mRank(std::move(rank)), mTally(tally)
    {
    }
    ~NamedItem() override { ++mTally.destroyed; }
    // Anything but the two text columns goes to the base class, which knows the container
    // properties and answers errDataBrowserPropertyNotSupported for a property it does not know.
    OSStatus GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override
    {
        if (property == kNameProperty)
            data.text = mName;
        else if (property == kRankProperty)
            data.text = mRank;
        else
            return LDataBrowserItem::GetData(property, data);
        return noErr;
    }
    // The name is the text the user edits.
    OSStatus SetData(DataBrowserPropertyID property, const LDataBrowserItemData& data) override
    {
        if (property != kNameProperty)
            return LDataBrowserItem::SetData(property, data);
        mName = data.text;
        return noErr;
    }
    // Keeps a copy of the name, so the record can be read after the item has been destroyed.
    void ItemNotification(DataBrowserItemNotification message) override { mTally.told.emplace_back(mName, message); }

private:
    std::string mName;
    std::string mRank;
    // Held by reference and written from the destructor, so the tally must live longer than each
    // item.
    Tally& mTally;
};

// Takes every drag item but the refused one, and paints its custom cells red.
class ProbeItem : public NamedItem {
public:
    using NamedItem::NamedItem;
    // Leaves ioItem as it came, so the browser's number stays in the drag, and puts the name in as
    // text without a terminator.
    bool AddDragItem(DragRef drag, DragItemRef* ioItem) override
    {
        const std::string name = LDataBrowser::GetItemData(*this, kNameProperty).text;
        AddDragItemFlavor(drag, *ioItem, FourCC("TEXT"), name.data(), static_cast<Size>(name.size()), 0);
        return true;
    }
    bool AcceptDrag(DragRef, DragItemRef item) override
    {
        // Recorded before the answer, so a refused item is in the list as well.
        asked.push_back(item);
        return item != refused;
    }
    bool ReceiveDrag(DragRef, DragItemRef item) override
    {
        received.push_back(item);
        return true;
    }
    void DrawItem(DataBrowserPropertyID, DataBrowserItemState state, const Rect& cell) override
    {
        drawnStates.push_back(state);
        Drawing::GetPort().SetForeColor({0xFFFF, 0, 0});
        Drawing::GetPort().PaintRect({cell.top, cell.left, cell.bottom, cell.right});
    }

    // Zero refuses nothing here, because the drag items in these tests have other numbers.
    DragItemRef refused = 0;
    std::vector<DragItemRef> asked;
    std::vector<DragItemRef> received;
    std::vector<DataBrowserItemState> drawnStates;
};

// Orders by name backwards.
class Backwards : public LComparator {
public:
    // The arguments are swapped: for A against B it compares B with A and gets a positive number,
    // so A goes after B. The cast is unchecked, which limits it to lists of NamedItem.
    SInt32 Compare(const void* a, const void* b) const override
    {
        return LDataBrowser::GetItemData(*static_cast<const NamedItem*>(b), LDataBrowserItem::kNameProperty)
            .text.compare(LDataBrowser::GetItemData(*static_cast<const NamedItem*>(a), LDataBrowserItem::kNameProperty).text);
    }
    SInt32 CompareToKey(const void*, const void*) const override { return 0; }
};

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* parameter) override
    {
        // The messages are expected to come without a parameter, so a listener learns what
        // happened but not to which item.
        EXPECT_EQ(parameter, nullptr);
        mHeard.push_back(message);
    }
    std::vector<MessageT> mHeard;
};

class LDataBrowserTest : public testing::Test {
protected:
    ~LDataBrowserTest() override
    {
        // mTally and mHeard are declared after mWindow and so would be destroyed before it.
        // Closing the window here lets the items count their destruction while the tally still
        // exists.
        mWindow.reset();
        RunLoop::Instance().RunUntilIdle();
    }

    // A shown window of the browser that the description makes, with two columns: names, then ranks.
    LDataBrowser& Make(QJsonObject description)
    {
        // The id and the frame replace whatever the test gave, while the columns are filled in
        // only if the description has none.
        description["id"] = "ROWS";
        description["frame"] = QJsonArray{0, 0, 200, 120};
        if (!description.contains("columns"))
            description["columns"] = QJsonArray{QJsonObject{{"property", "name"}, {"title", "Name"}},
                                                QJsonObject{{"property", "rank"}, {"title", "Rank"}}};
        // The Rect is top, left, bottom, right: 220 - 100 = 120 high and 300 - 100 = 200 wide, the
        // size of the browser's frame.
        CreateNewWindow(0, Rect{100, 100, 220, 300}, &mWindowRef);
        // A second Make in one test replaces the window and takes the first browser and its items
        // along, so references from the earlier call must not be used any more.
        mWindow = std::make_unique<LWindow>(mWindowRef, nullptr);
        LStream stream(description);
        auto* browser = static_cast<LDataBrowser*>(mWindow->AddSubPane(std::make_unique<LDataBrowser>(stream)));
        browser->FinishCreate();
        browser->AddListener(&mHeard);
        mWindow->Show();
        return *browser;
    }
    NamedItem* Add(LDataBrowser& browser, const std::string& name, const std::string& rank = "")
    {
        return AddUnder(browser, name, nullptr, rank);
    }
    template <typename Item = NamedItem>
    Item* AddUnder(LDataBrowser& browser, const std::string& name, LDataBrowserItem* parent, const std::string& rank = "")
    {
        auto item = std::make_unique<Item>(name, rank, mTally);
        // The address is taken before the browser becomes the owner; it stays good until the item
        // is removed or the window goes.
        Item* added = item.get();
        browser.AddItem(std::move(item), parent);
        return added;
    }
    static std::string Rows(const LDataBrowser& browser)
    {
        // Rows count from 1, and their texts are joined without a separator. Children of a closed
        // container are not rows, so A with hidden children followed by B gives AB.
        std::string rows;
        for (UInt32 row = 1; row <= browser.GetItemCount(); ++row)
            rows += DataBrowserRows::Text(browser, row);
        return rows;
    }

    WindowRef mWindowRef = nullptr;
    std::unique_ptr<LWindow> mWindow;
    Heard mHeard;
    Tally mTally;
};

TEST_F(LDataBrowserTest, TheSortColumnOrdersByItsPropertyTheOwnersComparatorOverAll)
{
    LDataBrowser& unsorted = Make({});
    Add(unsorted, "C", "1");
    Add(unsorted, "A", "3");
    Add(unsorted, "B", "2");
    // Without a sort column the property is 0 and the rows stay in the order they were added.
    EXPECT_EQ(unsorted.GetSortProperty(), 0u);
    EXPECT_EQ(Rows(unsorted), "CAB");

    // Columns are counted from 1 here, so 2 is the rank. Ranks 1, 2, 3 belong to C, B, A, which
    // gives CBA.
    LDataBrowser& sorted = Make({{"sortColumn", 2}});
    EXPECT_EQ(sorted.GetSortProperty(), kRankProperty);
    Add(sorted, "C", "1");
    Add(sorted, "A", "3");
    Add(sorted, "B", "2");
    EXPECT_EQ(Rows(sorted), "CBA");
    EXPECT_EQ(DataBrowserRows::Tree(sorted).model()->index(1, 1).data().toString(), "2");
    EXPECT_EQ(DataBrowserRows::Tree(sorted).model()->headerData(1, Qt::Horizontal).toString(), "Rank");

    sorted.AdoptComparator(std::make_unique<Backwards>());
    EXPECT_EQ(Rows(sorted), "CBA");
    // Backwards puts the greatest name first, so D becomes row 1 and C moves to row 2; with four
    // rows, row 5 has no item.
    Add(sorted, "D");
    EXPECT_EQ(Rows(sorted), "DCBA");
    EXPECT_EQ(sorted.RowOfItem(sorted.ItemAtRow(2)), 2u);
    EXPECT_EQ(sorted.ItemAtRow(5), nullptr);
}

TEST_F(LDataBrowserTest, RemovedItemsAreToldThenDestroyedOnceEach)
{
    LDataBrowser& browser = Make({});
    NamedItem* first = Add(browser, "A");
    Add(browser, "B");
    Add(browser, "C");
    // A selected item is deselected before it is removed, hence the two notifications for A below.
    browser.SelectItem(first);
    mTally.told.clear();
    mHeard.mHeard.clear();

    browser.RemoveItem(first);
    EXPECT_EQ(mTally.destroyed, 1);
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    EXPECT_EQ(mTally.told, (Told{{"A", kDataBrowserItemDeselected}, {"A", kDataBrowserItemRemoved}}));
    // The item no longer exists, so the pointer may only be compared with those the browser holds.
    // Nothing is told and the count stays at 1.
    browser.RemoveItem(first);
    EXPECT_EQ(mTally.destroyed, 1);

    browser.RemoveAllItems();
    EXPECT_EQ(mTally.destroyed, 3);
    EXPECT_EQ(browser.GetItemCount(), 0u);
    // 6 is the deselection and 2 a removal: 6 and 2 for A, then 2 each for B and C. The repeated
    // removal of A sent nothing.
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{6, 2, 2, 2}));

    Add(browser, "D");
    mWindow.reset();
    EXPECT_EQ(mTally.destroyed, 4);
}

TEST_F(LDataBrowserTest, ADoubleClickNotifiesEverySelectedRow)
{
    // Flags of 0 let several rows be selected, while a description without them makes a list that
    // keeps one.
    LDataBrowser& browser = Make({{"selectionFlags", 0}});
    for (const char* name : {"A", "B", "C"})
        Add(browser, name);
    DataBrowserRows::Click(browser, 1, LDataBrowserItem::kNameProperty);
    DataBrowserRows::Click(browser, 3, LDataBrowserItem::kNameProperty, Qt::ControlModifier);
    EXPECT_EQ(browser.GetSelectedItems(), (std::vector<LDataBrowserItem*>{browser.ItemAtRow(1), browser.ItemAtRow(3)}));
    mTally.told.clear();
    mHeard.mHeard.clear();

    // The tree's double click on the last row, which a plain double click would make the only one selected.
    QTreeView& tree = DataBrowserRows::Tree(browser);
    emit tree.doubleClicked(tree.model()->index(2, 0));
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    EXPECT_EQ(mTally.told, (Told{{"A", kDataBrowserItemDoubleClicked}, {"C", kDataBrowserItemDoubleClicked}}));
    // Both selected rows are told, but the listeners hear of the double click once.
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{kDataBrowserItemDoubleClicked}));
}

TEST_F(LDataBrowserTest, SelectAllIsOnlyForListsThatTakeSeveralRows)
{
    const auto selectAll = [](LDataBrowser& browser) {
        // Starts as true, so a false result must have been set by FindCommandStatus.
        bool enabled = true, usesMark = false;
        UInt16 mark = 0;
        std::string name;
        browser.FindCommandStatus(LDataBrowser::cmd_SelectAll, enabled, usesMark, mark, name);
        browser.ObeyCommand(LDataBrowser::cmd_SelectAll, nullptr);
        return enabled;
    };
    LDataBrowser& single = Make({});
    Add(single, "A");
    Add(single, "B");
    EXPECT_FALSE(selectAll(single));
    EXPECT_EQ(single.GetSelectedItems().size(), 0u);

    LDataBrowser& several = Make({{"selectionFlags", 0}});
    Add(several, "A");
    Add(several, "B");
    EXPECT_TRUE(selectAll(several));
    EXPECT_EQ(several.GetSelectedItems().size(), 2u);
}

TEST_F(LDataBrowserTest, SelectingTellsTheRowsAndTheListenersAndASingleListKeepsOne)
{
    LDataBrowser& browser = Make({});
    NamedItem* first = Add(browser, "A");
    NamedItem* second = Add(browser, "B");
    mTally.told.clear();
    browser.SelectItem(first);
    browser.SelectItem(second);
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    // 5 is a selection and 6 a deselection: choosing B first takes A out, so at no point are two
    // rows reported as selected.
    EXPECT_EQ(mTally.told, (Told{{"A", 5}, {"A", 6}, {"B", 5}}));
    EXPECT_EQ(browser.GetSelectionAnchor(), second);
    EXPECT_EQ(DataBrowserRows::Tree(browser).selectionModel()->selectedRows().size(), 1);

    // The keyboard moves the selection as the tree does; Tab is left to the window.
    QTest::keyClick(&DataBrowserRows::Tree(browser), Qt::Key_Up);
    EXPECT_EQ(browser.GetSelectionAnchor(), first);
    // A click below the rows selects none.
    QTest::mouseClick(DataBrowserRows::Tree(browser).viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 110));
    EXPECT_EQ(browser.GetSelectionAnchor(), nullptr);
}

TEST_F(LDataBrowserTest, RevealAndSelectPutsTheRowAtTheTopAndAWheelNotchMovesThreeRows)
{
    LDataBrowser& browser = Make({});
    std::vector<NamedItem*> items;
    // Enough rows to overflow the pane with plenty to spare below row 10; near the end of the list
    // a row could not reach the top.
    for (int row = 0; row < 30; ++row)
        items.push_back(Add(browser, "Row " + std::to_string(row)));
    browser.SelectItem(items[2]);
    browser.RevealAndSelect(items[10]);
    EXPECT_EQ(browser.GetSelectedItems(), (std::vector<LDataBrowserItem*>{items[10]}));
    EXPECT_EQ(browser.GetTopRow(), 10);

    QWidget* viewport = DataBrowserRows::Tree(browser).viewport();
    const auto turn = [viewport](int angle) {
        const QPointF at(20, 20);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    };
    // Qt reports 120 for one notch. One notch down is 10 + 3 = 13, and two notches up are 13 - 6 =
    // 7.
    turn(-120);
    EXPECT_EQ(browser.GetTopRow(), 13);
    turn(240);
    EXPECT_EQ(browser.GetTopRow(), 7);
}

// The view's columns as the user sees them: each title, "[x]" for a check box, "*" when the texts can be edited.
std::string ShownColumns(const LDataBrowser& browser)
{
    const QAbstractItemModel& model = *DataBrowserRows::Tree(browser).model();
    std::string shown;
    for (int column = 0; column < model.columnCount(); ++column) {
        // Check box and edit mark are read from the first row, so the browser needs an item;
        // without one they would not appear.
        const QModelIndex cell = model.index(0, column);
        shown += (column > 0 ? "|" : "") + model.headerData(column, Qt::Horizontal).toString().toStdString() +
                 (cell.data(Qt::CheckStateRole).isValid() ? "[x]" : "") +
                 (model.flags(cell).testFlag(Qt::ItemIsEditable) ? "*" : "");
    }
    return shown;
}

TEST_F(LDataBrowserTest, ColumnsComeAndGoFromTheDescriptionAndTheViewFollows)
{
    constexpr DataBrowserPropertyID kName = LDataBrowserItem::kNameProperty;
    constexpr DataBrowserPropertyID kNote = FourCC("note");
    struct Step {
        const char* what;
        std::function<OSStatus(LDataBrowser&)> run;
        OSStatus status;
        const char* shown;
    };
    // The steps build on each other, so their order matters. Positions count from 1, while 0 and a
    // position past the end append: with Rank alone shown, position 7 gives Rank|Name. A failed
    // step leaves the columns as they were. Removing a column that is not shown or naming one that
    // is not described gives errDataBrowserPropertyNotFound, and adding one already shown gives
    // paramErr. Taking Name out and adding it again brings back its described, uneditable state,
    // while Rank, which stayed, keeps its check box.
    const std::vector<Step> steps{
        {"remove a shown column", [](LDataBrowser& b) { return b.RemoveColumn(kRankProperty); }, noErr, "Name"},
        {"remove it again", [](LDataBrowser& b) { return b.RemoveColumn(kRankProperty); }, errDataBrowserPropertyNotFound, "Name"},
        {"add one not described", [](LDataBrowser& b) { return b.AddColumn(kNote, 1); }, errDataBrowserPropertyNotFound, "Name"},
        {"add first", [](LDataBrowser& b) { return b.AddColumn(kRankProperty, 1); }, noErr, "Rank|Name"},
        {"add one shown", [](LDataBrowser& b) { return b.AddColumn(kName, 2); }, paramErr, "Rank|Name"},
        {"remove all", [](LDataBrowser& b) { b.RemoveAllColumns(); return noErr; }, noErr, ""},
        {"add at 0: last", [](LDataBrowser& b) { return b.AddColumn(kRankProperty, 0); }, noErr, "Rank"},
        {"add past the last", [](LDataBrowser& b) { return b.AddColumn(kName, 7); }, noErr, "Rank|Name"},
        {"editable", [](LDataBrowser& b) { return b.SetColumnEditable(true, kName); }, noErr, "Rank|Name*"},
        {"editable, not shown", [](LDataBrowser& b) { return b.SetColumnEditable(true, kNote); }, errDataBrowserPropertyNotFound, "Rank|Name*"},
        {"same type", [](LDataBrowser& b) { return b.ChangeColumnType(kName, kDataBrowserTextType); }, noErr, "Rank|Name*"},
        {"new type, in place", [](LDataBrowser& b) { return b.ChangeColumnType(kRankProperty, kDataBrowserCheckboxType); }, noErr, "Rank[x]|Name*"},
        {"new type, not described", [](LDataBrowser& b) { return b.ChangeColumnType(kNote, kDataBrowserTextType); }, errDataBrowserPropertyNotFound, "Rank[x]|Name*"},
        {"shown again as described", [](LDataBrowser& b) { b.RemoveColumn(kName); return b.AddColumn(kName, 1); }, noErr, "Name|Rank[x]"},
        {"not editable", [](LDataBrowser& b) { return b.SetColumnEditable(false, kName); }, noErr, "Name|Rank[x]"},
    };
    LDataBrowser& browser = Make({});
    Add(browser, "A", "1");
    for (const Step& step : steps) {
        EXPECT_EQ(step.run(browser), step.status) << step.what;
        EXPECT_EQ(ShownColumns(browser), step.shown) << step.what;
        EXPECT_EQ(browser.GetColumnCount(), static_cast<UInt32>(DataBrowserRows::Tree(browser).model()->columnCount())) << step.what;
    }
    EXPECT_EQ(browser.GetColumns()[1].flags & LDataBrowser::kPropertyIsEditable, 0u);
}

TEST_F(LDataBrowserTest, TheHeaderIsAsHighAsTheDescriptionAsks)
{
    EXPECT_GT(Make({}).GetHeaderHeight(), 0);
    // A height of 0 asks for no header and differs from leaving it out, which gives a height above
    // 0.
    EXPECT_EQ(Make({{"headerHeight", 0}}).GetHeaderHeight(), 0);
    EXPECT_EQ(Make({{"headerHeight", 30}}).GetHeaderHeight(), 30);
}

TEST_F(LDataBrowserTest, ContainersOpenAndCloseFromTheirDisclosureTriangleAndTheKeys)
{
    LDataBrowser& browser = Make({{"disclosureColumn", 1}, {"sortColumn", 1}, {"selectionFlags", 0}});
    NamedItem* a = Add(browser, "A");
    Add(browser, "B");
    std::vector<std::unique_ptr<LDataBrowserItem>> children;
    // Given as A2, A1 to tell the order of adding from the sort order: the notifications follow
    // the first, the opened rows the second.
    children.push_back(std::make_unique<NamedItem>("A2", "", mTally));
    children.push_back(std::make_unique<NamedItem>("A1", "", mTally));
    LDataBrowserItem* a1 = children.back().get();
    mTally.told.clear();
    browser.AddItems(std::move(children), a);
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    EXPECT_EQ(mTally.told, (Told{{"A2", kDataBrowserItemAdded}, {"A1", kDataBrowserItemAdded}}));
    EXPECT_TRUE(a->IsContainer());
    EXPECT_EQ(a1->GetParent(), a);
    EXPECT_EQ(a1->GetBrowser(), &browser);
    EXPECT_EQ(Rows(browser), "AB");
    QTreeView& tree = DataBrowserRows::Tree(browser);
    // The tree has to know of the children while A is still closed, or it would draw no triangle
    // to click.
    EXPECT_TRUE(tree.model()->hasChildren(tree.model()->index(0, 0)));
    EXPECT_FALSE(tree.model()->hasChildren(tree.model()->index(1, 0)));

    const auto clickTriangle = [&tree] {
        // The cell starts right of the indentation, so half an indentation to its left is the
        // triangle: with 20 that is 10 pixels before the cell.
        const QRect cell = tree.visualRect(tree.model()->index(0, 0));
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                          QPoint(cell.left() - tree.indentation() / 2, cell.center().y()));
    };
    mTally.told.clear();
    mHeard.mHeard.clear();
    clickTriangle();
    EXPECT_EQ(Rows(browser), "AA1A2B");
    EXPECT_EQ(tree.model()->rowCount(tree.model()->index(0, 0)), 2);
    EXPECT_TRUE(tree.isExpanded(tree.model()->index(0, 0)));
    // Equal to the open flag alone, so the click on the triangle has not selected A.
    EXPECT_EQ(browser.GetItemState(a), kDataBrowserContainerIsOpen);
    EXPECT_EQ(mTally.told, (Told{{"A", kDataBrowserContainerOpened}}));
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{kDataBrowserContainerOpened}));

    // What closes is no longer selected.
    browser.SelectItem(a1);
    browser.SelectItem(a);
    mTally.told.clear();
    mHeard.mHeard.clear();
    clickTriangle();
    EXPECT_EQ(Rows(browser), "AB");
    // A1 is deselected between the closing and the closed notification, as its row is about to
    // vanish. The listeners hear the same three as 9, 6 and 10.
    EXPECT_EQ(mTally.told, (Told{{"A", kDataBrowserContainerClosing}, {"A1", kDataBrowserItemDeselected},
                                 {"A", kDataBrowserContainerClosed}}));
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{9, 6, 10}));
    EXPECT_EQ(browser.GetSelectedItems(), (std::vector<LDataBrowserItem*>{a}));

    QTest::keyClick(&tree, Qt::Key_Right);
    EXPECT_EQ(Rows(browser), "AA1A2B");
    QTest::keyClick(&tree, Qt::Key_Left);
    EXPECT_EQ(Rows(browser), "AB");
}

TEST_F(LDataBrowserTest, ItemsAreCountedAndWalkedUnderTheirContainersInTheirState)
{
    LDataBrowser& browser = Make({{"selectionFlags", 0}});
    NamedItem* a = Add(browser, "A");
    NamedItem* b = Add(browser, "B");
    NamedItem* a1 = AddUnder(browser, "A1", a);
    AddUnder(browser, "A2", a);
    NamedItem* a1a = AddUnder(browser, "A1a", a1);
    // B is selected before A, so that the walk further down shows list order and not the order of
    // selection.
    browser.SelectItem(b);
    browser.SelectItem(a);

    const auto names = [](const std::vector<LDataBrowserItem*>& items) {
        std::string joined;
        for (const LDataBrowserItem* item : items)
            joined += LDataBrowser::GetItemData(*item, LDataBrowserItem::kNameProperty).text + " ";
        return joined;
    };
    EXPECT_EQ(names(browser.GetItems()), "A A1 A1a A2 B ");
    EXPECT_EQ(names(browser.GetItems(kDataBrowserItemAnyState, a1)), "A1a ");
    EXPECT_EQ(browser.GetItemCount(nullptr, kDataBrowserItemAnyState), 5u);
    // The container asked about is left out: below A there are A1, A1a and A2, which makes 3. For
    // the same reason the selected A does not count among the selected items under A.
    EXPECT_EQ(browser.GetItemCount(a, kDataBrowserItemAnyState), 3u);
    EXPECT_EQ(browser.GetItemCount(nullptr, kDataBrowserItemIsSelected), 2u);
    EXPECT_EQ(browser.GetItemCount(a, kDataBrowserItemIsSelected), 0u);
    EXPECT_EQ(browser.GetItemState(b), kDataBrowserItemIsSelected);
    EXPECT_EQ(browser.GetItemState(a1a), kDataBrowserItemNoState);

    std::vector<LDataBrowserItem*> walked;
    LDataBrowserItemIterator selected(browser, kDataBrowserItemIsSelected);
    LDataBrowserItem* item = nullptr;
    while (selected.Next(item))
        walked.push_back(item);
    EXPECT_EQ(walked, (std::vector<LDataBrowserItem*>{a, b}));
    // At the end Next keeps returning false and leaves the item as it was, still B.
    EXPECT_FALSE(selected.Next(item));
    EXPECT_EQ(item, b);

    // A container goes with everything under it, the deepest first.
    mTally.told.clear();
    browser.RemoveItem(a);
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    // A is deselected (6) first. Then the removals (2) go from the last child to the first, each
    // item after what is under it: A2, A1a, A1, A.
    EXPECT_EQ(mTally.told, (Told{{"A", 6}, {"A2", 2}, {"A1a", 2}, {"A1", 2}, {"A", 2}}));
    EXPECT_EQ(mTally.destroyed, 4);
    EXPECT_EQ(names(browser.GetItems()), "B ");
}

TEST_F(LDataBrowserTest, AnItemAnswersItsContainerPropertiesAndNoOthers)
{
    LDataBrowser& browser = Make({});
    NamedItem* parent = Add(browser, "P");
    NamedItem* child = AddUnder(browser, "C", parent);
    struct Case {
        const LDataBrowserItem* item;
        DataBrowserPropertyID property;
        OSStatus status;
        SInt32 value;
        const LDataBrowserItem* answer;
    };
    // An item without children is no container and cannot be closed. An item at the top answers
    // the parent question with success and no item, which differs from the error an unknown
    // property gets.
    for (const Case& c : {Case{parent, LDataBrowserItem::kIsContainerProperty, noErr, 1, nullptr},
                          Case{parent, LDataBrowserItem::kContainerIsOpenableProperty, noErr, 1, nullptr},
                          Case{child, LDataBrowserItem::kContainerIsClosableProperty, noErr, 0, nullptr},
                          Case{child, LDataBrowserItem::kParentContainerProperty, noErr, 0, parent},
                          Case{parent, LDataBrowserItem::kParentContainerProperty, noErr, 0, nullptr},
                          Case{child, FourCC("none"), errDataBrowserPropertyNotSupported, 0, nullptr}}) {
        LDataBrowserItemData data;
        EXPECT_EQ(c.item->GetData(c.property, data), c.status) << c.property;
        EXPECT_EQ(data.value, c.value) << c.property;
        EXPECT_EQ(data.item, c.answer) << c.property;
    }
}

TEST_F(LDataBrowserTest, APartsBoundsAreItsCellInTheWindowAndAHiddenItemIsNotVisible)
{
    LDataBrowser& browser = Make({});
    NamedItem* first = Add(browser, "A");
    NamedItem* second = Add(browser, "B");
    NamedItem* hidden = AddUnder(browser, "A1", first);
    Rect name{}, rank{}, below{};
    bool visible = false;
    first->GetPartBounds(LDataBrowserItem::kNameProperty, kDataBrowserPropertyEnclosingPart, name, visible);
    EXPECT_TRUE(visible);
    first->GetPartBounds(kRankProperty, kDataBrowserPropertyEnclosingPart, rank, visible);
    second->GetPartBounds(LDataBrowserItem::kNameProperty, kDataBrowserPropertyEnclosingPart, below, visible);
    const Drawing::Rect frame = browser.CalcPortFrameRect();
    EXPECT_GE(name.left, frame.left);
    // Strictly below the frame's top, since the header lies above the first row; the left edges
    // may coincide.
    EXPECT_GT(name.top, frame.top);
    EXPECT_EQ(rank.left, name.right);
    EXPECT_EQ(rank.top, name.top);
    EXPECT_EQ(below.top, name.bottom);
    EXPECT_EQ(below.bottom - below.top, browser.GetRowHeight());

    // A1 sits in a closed container. A hidden item is reported through visible and throws nothing,
    // whereas a property with no column throws.
    hidden->GetPartBounds(LDataBrowserItem::kNameProperty, kDataBrowserPropertyEnclosingPart, name, visible);
    EXPECT_FALSE(visible);
    EXPECT_THROW(first->GetPartBounds(FourCC("none"), kDataBrowserPropertyEnclosingPart, name, visible), OBException);
}

TEST_F(LDataBrowserTest, DrawingItsFrameGrowsThePaneByTheFocusRingOnEachSide)
{
    LDataBrowser& browser = Make({});
    const Drawing::Rect before = browser.GetFrame();
    SInt32 outset = 0;
    GetThemeMetric(kThemeMetricFocusRectOutset, &outset);
    // With an outset of 0 the grown and the old frame would be equal and the checks would show
    // nothing.
    ASSERT_GT(outset, 0);
    // The order is top, left, bottom, right; an outset of 3, say, turns 200 by 120 into 206 by
    // 126.
    const Drawing::Rect grown{before.top - outset, before.left - outset, before.bottom + outset, before.right + outset};
    EXPECT_FALSE(browser.GetDrawsFrame());
    browser.SetDrawsFrame(true);
    EXPECT_TRUE(browser.GetDrawsFrame());
    EXPECT_EQ(browser.GetFrame(), grown);
    EXPECT_EQ(browser.GetWidget()->width(), grown.Width());
    // Setting what is already set must not grow the frame a second time.
    browser.SetDrawsFrame(true);
    EXPECT_EQ(browser.GetFrame(), grown);
    browser.SetDrawsFrame(false);
    EXPECT_EQ(browser.GetFrame(), before);
}

TEST_F(LDataBrowserTest, ADragIsOfferedItemByItemToItsTargetUntilOneIsRefused)
{
    LDataBrowser& browser = Make({});
    ProbeItem* target = AddUnder<ProbeItem>(browser, "T", nullptr);
    DragRef drag = nullptr;
    NewDrag(&drag);
    for (DragItemRef item : {11u, 12u, 13u})
        AddDragItemFlavor(drag, item, FourCC("TEXT"), "x", 1, 0);

    struct Case {
        DragItemRef refused;
        bool accepted;
        std::vector<DragItemRef> asked;
    };
    // Refusing 12 means 11 and 12 are asked and 13 is not, as the first refusal settles the
    // answer.
    for (const Case& c : {Case{0, true, {11, 12, 13}}, Case{12, false, {11, 12}}, Case{11, false, {11}}}) {
        target->refused = c.refused;
        target->asked.clear();
        EXPECT_EQ(browser.AcceptDrag(drag, target), c.accepted) << c.refused;
        EXPECT_EQ(target->asked, c.asked) << c.refused;
    }
    // refused is still 11 from the last case, but receiving asks no more questions and hands over
    // all three items.
    EXPECT_TRUE(browser.ReceiveDrag(drag, target));
    EXPECT_EQ(target->received, (std::vector<DragItemRef>{11, 12, 13}));
    // Outside the items the browser answers itself, and takes nothing.
    EXPECT_FALSE(browser.AcceptDrag(drag, nullptr));
    EXPECT_FALSE(browser.ReceiveDrag(drag, nullptr));
    DisposeDrag(drag);

    DragRef empty = nullptr;
    NewDrag(&empty);
    target->asked.clear();
    // With no items there is nothing to refuse, yet such a drag must still be turned down.
    EXPECT_FALSE(browser.AcceptDrag(empty, target));
    EXPECT_TRUE(target->asked.empty());
    DisposeDrag(empty);
}

TEST_F(LDataBrowserTest, PullingTheSelectedRowsDragsThoseThatAddThemselvesAndADropGoesToTheRowUnderIt)
{
    LDataBrowser& browser = Make({{"selectionFlags", 0}});
    ProbeItem* first = AddUnder<ProbeItem>(browser, "A", nullptr);
    Add(browser, "B");
    ProbeItem* third = AddUnder<ProbeItem>(browser, "C", nullptr);
    browser.SelectItem(first);
    browser.SelectItem(browser.ItemAtRow(2));
    browser.SelectItem(third);

    DragMgrSubstitute substitute;
    std::vector<std::string> dragged;
    substitute.manager->drop = [&dragged](DragRef drag) {
        UInt16 count = 0;
        CountDragItems(drag, &count);
        for (UInt16 index = 1; index <= count; ++index) {
            DragItemRef item = 0;
            GetDragItemReferenceNumber(drag, index, &item);
            char text[8] = {};
            // Goes in as the room in text and comes back as the number of bytes, which sets the
            // string's length as there is no terminator.
            Size size = sizeof(text);
            GetFlavorData(drag, item, FourCC("TEXT"), text, &size, 0);
            dragged.push_back(std::to_string(item) + std::string(text, static_cast<std::size_t>(size)));
        }
    };
    QWidget* viewport = DataBrowserRows::Tree(browser).viewport();
    const QPoint from = DataBrowserRows::CellCentre(browser, 1, LDataBrowserItem::kNameProperty);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    // Qt's item views turn to dragging on one move and start the drag on a later one, so the same
    // move is sent twice. A distance of 40 is well past Qt's usual threshold of 10 pixels.
    QMouseEvent pull(QEvent::MouseMove, from + QPoint(0, 40), viewport->mapToGlobal(from + QPoint(0, 40)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &pull);
    QApplication::sendEvent(viewport, &pull);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, from + QPoint(0, 40));
    // C has number 3 although B, a plain item, put nothing in, so the numbers are not closed up.
    EXPECT_EQ(dragged, (std::vector<std::string>{"1A", "3C"}));

    QWidget& window = *GetWindowWidget(mWindowRef);
    const auto drop = [&](UInt32 row) {
        // The drop is sent to the whole window, so the row's centre is mapped there from the
        // viewport and the row has to be found again from that point.
        const QPoint at = viewport->mapTo(&window, DataBrowserRows::CellCentre(browser, row, LDataBrowserItem::kNameProperty));
        QMimeData data;
        data.setText("x");
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &enter);
        QDropEvent dropped(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&window, &dropped);
        return dropped.isAccepted();
    };
    EXPECT_TRUE(drop(3));
    EXPECT_EQ(third->received.size(), 1u);
    EXPECT_TRUE(first->received.empty());
    // Makes A refuse the very number that C was given, which works because the next drop numbers
    // its item the same.
    first->refused = third->received.front();
    EXPECT_FALSE(drop(1));
    EXPECT_TRUE(first->received.empty());
    // Row 2 is an item that takes nothing.
    EXPECT_FALSE(drop(2));
}

TEST_F(LDataBrowserTest, PullingAcrossRowsThatWouldNotGoWithADragSelectsThem)
{
    LDataBrowser& browser = Make({{"selectionFlags", 0}});
    // These items add nothing to a drag, so pulling is free to extend the selection.
    for (const char* name : {"A", "B", "C"})
        Add(browser, name);
    DragMgrSubstitute substitute;
    bool dragged = false;
    substitute.manager->drop = [&dragged](DragRef) { dragged = true; };
    QWidget* viewport = DataBrowserRows::Tree(browser).viewport();
    const QPoint from = DataBrowserRows::CellCentre(browser, 1, LDataBrowserItem::kNameProperty);
    const QPoint to = DataBrowserRows::CellCentre(browser, 3, LDataBrowserItem::kNameProperty);
    QTest::mousePress(viewport, Qt::LeftButton, Qt::NoModifier, from);
    QMouseEvent pull(QEvent::MouseMove, to, viewport->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(viewport, &pull);
    QApplication::sendEvent(viewport, &pull);
    QTest::mouseRelease(viewport, Qt::LeftButton, Qt::NoModifier, to);
    EXPECT_FALSE(dragged);
    // Row 2 got no event of its own; it lies between press and release and must be selected too.
    for (UInt32 row = 1; row <= 3; ++row)
        EXPECT_TRUE(browser.IsItemSelected(browser.ItemAtRow(row))) << row;
}

TEST_F(LDataBrowserTest, EditCommandsActOnTheCellBeingEditedWhoseTextTheItemTakes)
{
    LDataBrowser& browser = Make({});
    NamedItem* item = Add(browser, "Ann");
    browser.SetColumnEditable(true, LDataBrowserItem::kNameProperty);
    // No cell is being edited yet, so no edit command has anything to act on.
    EXPECT_FALSE(browser.EnableEditCommand(kDataBrowserEditMsgSelectAll));
    EXPECT_EQ(browser.ExecuteEditCommand(kDataBrowserEditMsgSelectAll), paramErr);

    browser.SelectItem(item);
    QTreeView& tree = DataBrowserRows::Tree(browser);
    QTest::keyClick(&tree, Qt::Key_F2);
    // The editor starts with its text selected.
    EXPECT_TRUE(browser.EnableEditCommand(kDataBrowserEditMsgCopy));
    EXPECT_FALSE(browser.EnableEditCommand(FourCC("zzzz")));
    EXPECT_EQ(browser.ExecuteEditCommand(FourCC("zzzz")), paramErr);
    // Cuts the whole of Ann and leaves the editor empty: nothing to cut or select, but text to
    // paste and a change to undo.
    EXPECT_EQ(browser.ExecuteEditCommand(kDataBrowserEditMsgCut), noErr);
    EXPECT_FALSE(browser.EnableEditCommand(kDataBrowserEditMsgCut));
    EXPECT_FALSE(browser.EnableEditCommand(kDataBrowserEditMsgSelectAll));
    EXPECT_TRUE(browser.EnableEditCommand(kDataBrowserEditMsgPaste));
    EXPECT_TRUE(browser.EnableEditCommand(kDataBrowserEditMsgUndo));
    browser.ExecuteEditCommand(kDataBrowserEditMsgPaste);
    browser.ExecuteEditCommand(kDataBrowserEditMsgPaste);
    browser.ExecuteEditCommand(kDataBrowserEditMsgSelectAll);
    EXPECT_TRUE(browser.EnableEditCommand(kDataBrowserEditMsgClear));

    QWidget* editor = tree.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_Return);
    // The tree takes the text back once the key has been handled.
    QCoreApplication::processEvents();
    // Two pastes made AnnAnn, and Return handed it to the item's SetData, so the row now shows the
    // new name.
    EXPECT_EQ(Rows(browser), "AnnAnn");
    EXPECT_FALSE(browser.EnableEditCommand(kDataBrowserEditMsgCopy));
}

TEST_F(LDataBrowserTest, ACustomColumnsCellsAreDrawnByTheirItemInItsState)
{
    LDataBrowser& browser = Make({{"columns", QJsonArray{QJsonObject{{"property", "name"}, {"type", "cust"}, {"width", 60}},
                                                         QJsonObject{{"property", "rank"}}}}});
    ProbeItem* item = AddUnder<ProbeItem>(browser, "A", nullptr);
    browser.SelectItem(item);
    QTreeView& tree = DataBrowserRows::Tree(browser);
    const auto drawnActive = [&tree, item](QWidget& active) {
        active.activateWindow();
        QCoreApplication::processEvents();
        // Drops states from painting before this point, so only the grab below is counted.
        item->drawnStates.clear();
        const QImage shown = tree.grab().toImage();
        // visualRect is relative to the viewport, but the picture is of the whole tree, so the
        // viewport's position is added; the device pixel ratio then turns the point into image
        // pixels.
        const QPoint inside = tree.visualRect(tree.model()->index(0, 0)).center() + tree.viewport()->pos();
        // The item's red, perhaps under the style's light touch of the selection.
        const QColor pixel = shown.pixelColor(inside * shown.devicePixelRatio());
        EXPECT_GT(pixel.red(), 200);
        EXPECT_LT(pixel.green() + pixel.blue(), 80);
        // The text column is the view's own.
        EXPECT_EQ(item->drawnStates.size(), 1u);
        // back() on an empty vector is undefined, and a failed EXPECT_EQ does not stop the
        // function.
        return item->drawnStates.empty() ? kDataBrowserItemNoState : item->drawnStates.back();
    };
    EXPECT_EQ(drawnActive(*tree.window()), kDataBrowserItemIsSelected | kDataBrowserItemIsActive);
    QWidget other;
    // Activating another window takes the active flag away while the row stays selected.
    other.show();
    EXPECT_EQ(drawnActive(other), kDataBrowserItemIsSelected);
}

} // namespace
