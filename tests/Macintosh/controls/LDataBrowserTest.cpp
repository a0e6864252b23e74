#include "Macintosh/controls/LDataBrowser.h"
#include "platform/LComparator.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

class NamedItem : public LDataBrowserItem {
public:
    NamedItem(std::string name, int rank) : mName(std::move(name)), mRank(rank) {}
    void GetData(DataBrowserPropertyID property, LDataBrowserItemData& data) const override
    {
        if (property == kNameProperty)
            data.text = mName;
    }
    int mRank;

private:
    std::string mName;
};

class ByRank : public LComparator {
public:
    SInt32 Compare(const void* a, const void* b) const override
    {
        return static_cast<const NamedItem*>(a)->mRank - static_cast<const NamedItem*>(b)->mRank;
    }
    SInt32 CompareToKey(const void*, const void*) const override { return 0; }
};

class Heard : public LListener {
public:
    void ListenToMessage(MessageT message, void* item) override { mHeard.emplace_back(message, item); }
    std::vector<std::pair<MessageT, void*>> mHeard;
};

class LDataBrowserTest : public testing::Test {
protected:
    LDataBrowserTest()
    {
        const QJsonObject description{{"id", "ROWS"}, {"frame", QJsonArray{0, 0, 200, 200}}};
        LStream stream(description);
        mBrowser = std::make_unique<LDataBrowser>(stream);
        mBrowser->FinishCreate();
        mBrowser->AddListener(&mHeard);
    }
    NamedItem* Add(const std::string& name, int rank)
    {
        auto item = std::make_unique<NamedItem>(name, rank);
        NamedItem* added = item.get();
        mBrowser->AddItem(std::move(item));
        return added;
    }
    std::string Rows() const
    {
        std::string rows;
        for (UInt32 row = 1; row <= mBrowser->GetRowCount(); ++row)
            rows += mBrowser->GetCellData({row, 1});
        return rows;
    }

    std::unique_ptr<LDataBrowser> mBrowser;
    Heard mHeard;
};

TEST_F(LDataBrowserTest, ItemsTakeTheirComparatorsOrderTiesKeepingTheOrderAdded)
{
    mBrowser->AdoptComparator(std::make_unique<ByRank>());
    Add("C", 2);
    Add("A", 0);
    Add("B", 1);
    Add("b", 1);
    EXPECT_EQ(Rows(), "ABbC");
    EXPECT_EQ(mBrowser->GetItemPosition(mBrowser->GetItemAt(2)), 2u);
}

TEST_F(LDataBrowserTest, SelectingTellsOfTheItemLeftAndTheItemChosenAndFollowsItsItem)
{
    NamedItem* first = Add("A", 0);
    NamedItem* second = Add("B", 1);
    mBrowser->SelectItem(first);
    mBrowser->SelectItem(second);
    using Messages = std::vector<std::pair<MessageT, void*>>;
    EXPECT_EQ(mHeard.mHeard, (Messages{{5, first}, {6, first}, {5, second}}));
    mHeard.mHeard.clear();
    mBrowser->RemoveItem(first);
    EXPECT_EQ(mBrowser->GetSelectedItem(), second);
    EXPECT_TRUE(mHeard.mHeard.empty());
    mBrowser->RemoveItem(second);
    EXPECT_EQ(mHeard.mHeard, (Messages{{6, second}}));
    EXPECT_EQ(mBrowser->GetItemCount(), 0u);
}

TEST(LDataBrowserColumnsTest, ColumnsTakeTheirWidthsAndThoseWithoutShareTheRest)
{
    const QJsonObject description{{"id", "ROWS"},
                                  {"frame", QJsonArray{0, 0, 200, 100}},
                                  {"columns", QJsonArray{"mark", "name", "cbox", "note"}},
                                  {"columnWidths", QJsonArray{30, 0, 50}},
                                  {"checkBoxes", QJsonArray{"cbox"}}};
    LStream stream(description);
    LDataBrowser browser(stream);
    ASSERT_EQ(browser.GetColumns().size(), 4u);
    EXPECT_TRUE(browser.GetColumns()[2].checkBox);
    EXPECT_FALSE(browser.GetColumns()[1].checkBox);
    const auto span = [&browser](DataBrowserPropertyID property) {
        const Drawing::Rect bounds = browser.GetColumnBounds(property);
        return std::make_pair(bounds.left, bounds.right);
    };
    EXPECT_EQ(span(FourCC("mark")), std::make_pair(0, 30));
    EXPECT_EQ(span(FourCC("name")), std::make_pair(30, 90));
    EXPECT_EQ(span(FourCC("cbox")), std::make_pair(90, 140));
    EXPECT_EQ(span(FourCC("note")), std::make_pair(140, 200));
    EXPECT_TRUE(browser.GetColumnBounds(FourCC("none")).IsEmpty());
}

} // namespace
