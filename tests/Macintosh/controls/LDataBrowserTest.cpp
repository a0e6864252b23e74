#include "Macintosh/controls/LDataBrowser.h"
#include "platform/LComparator.h"
#include "platform/LWindow.h"
#include "platform/MacWindows.h"
#include "platform/RunLoop.h"
#include "tests/Macintosh/DataBrowserRows.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScrollBar>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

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
    void GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override
    {
        if (property == kNameProperty)
            data.text = mName;
        else if (property == kRankProperty)
            data.text = mRank;
    }
    void ItemNotification(DataBrowserItemNotification message) override { mTally.told.emplace_back(mName, message); }

private:
    std::string mName;
    std::string mRank;
    Tally& mTally;
};

// Orders by name backwards.
class Backwards : public LComparator {
public:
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
        EXPECT_EQ(parameter, nullptr);
        mHeard.push_back(message);
    }
    std::vector<MessageT> mHeard;
};

class LDataBrowserTest : public testing::Test {
protected:
    ~LDataBrowserTest() override
    {
        mWindow.reset();
        RunLoop::Instance().RunUntilIdle();
    }

    // A shown window of the browser that the description makes, with two columns: names, then ranks.
    LDataBrowser& Make(QJsonObject description)
    {
        description["id"] = "ROWS";
        description["frame"] = QJsonArray{0, 0, 200, 120};
        if (!description.contains("columns"))
            description["columns"] = QJsonArray{QJsonObject{{"property", "name"}, {"title", "Name"}},
                                                QJsonObject{{"property", "rank"}, {"title", "Rank"}}};
        CreateNewWindow(0, Rect{100, 100, 220, 300}, &mWindowRef);
        mWindow = std::make_unique<LWindow>(mWindowRef, nullptr);
        LStream stream(description);
        auto* browser = static_cast<LDataBrowser*>(mWindow->AddSubPane(std::make_unique<LDataBrowser>(stream)));
        browser->FinishCreate();
        browser->AddListener(&mHeard);
        ShowWindow(mWindowRef);
        return *browser;
    }
    NamedItem* Add(LDataBrowser& browser, const std::string& name, const std::string& rank = "")
    {
        auto item = std::make_unique<NamedItem>(name, rank, mTally);
        NamedItem* added = item.get();
        browser.AddItem(std::move(item));
        return added;
    }
    static std::string Rows(const LDataBrowser& browser)
    {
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
    EXPECT_EQ(unsorted.GetSortProperty(), 0u);
    EXPECT_EQ(Rows(unsorted), "CAB");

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
    browser.SelectItem(first);
    mTally.told.clear();
    mHeard.mHeard.clear();

    browser.RemoveItem(first);
    EXPECT_EQ(mTally.destroyed, 1);
    using Told = std::vector<std::pair<std::string, DataBrowserItemNotification>>;
    EXPECT_EQ(mTally.told, (Told{{"A", kDataBrowserItemDeselected}, {"A", kDataBrowserItemRemoved}}));
    browser.RemoveItem(first);
    EXPECT_EQ(mTally.destroyed, 1);

    browser.RemoveAllItems();
    EXPECT_EQ(mTally.destroyed, 3);
    EXPECT_EQ(browser.GetItemCount(), 0u);
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{6, 2, 2, 2}));

    Add(browser, "D");
    mWindow.reset();
    EXPECT_EQ(mTally.destroyed, 4);
}

TEST_F(LDataBrowserTest, ADoubleClickNotifiesEverySelectedRow)
{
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
    EXPECT_EQ(mHeard.mHeard, (std::vector<MessageT>{kDataBrowserItemDoubleClicked}));
}

TEST_F(LDataBrowserTest, SelectAllIsOnlyForListsThatTakeSeveralRows)
{
    const auto selectAll = [](LDataBrowser& browser) {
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
    EXPECT_EQ(mTally.told, (Told{{"A", 5}, {"A", 6}, {"B", 5}}));
    EXPECT_EQ(browser.GetSelectedItem(), second);
    EXPECT_EQ(DataBrowserRows::Tree(browser).selectionModel()->selectedRows().size(), 1);

    // The keyboard moves the selection as the tree does; Tab is left to the window.
    QTest::keyClick(&DataBrowserRows::Tree(browser), Qt::Key_Up);
    EXPECT_EQ(browser.GetSelectedItem(), first);
    // A click below the rows selects none.
    QTest::mouseClick(DataBrowserRows::Tree(browser).viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(20, 110));
    EXPECT_EQ(browser.GetSelectedItem(), nullptr);
}

TEST_F(LDataBrowserTest, RevealAndSelectPutsTheRowAtTheTopAndAWheelNotchMovesThreeRows)
{
    LDataBrowser& browser = Make({});
    std::vector<NamedItem*> items;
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
    turn(-120);
    EXPECT_EQ(browser.GetTopRow(), 13);
    turn(240);
    EXPECT_EQ(browser.GetTopRow(), 7);
}

} // namespace
