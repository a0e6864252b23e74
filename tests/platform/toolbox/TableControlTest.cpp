#include "platform/toolbox/TableControl.h"

#include <gtest/gtest.h>

#include <QTableView>
#include <QWidget>

#include <string>

namespace {

class OneCellClient : public TableControlClient {
public:
    explicit OneCellClient(std::string text) : mText(std::move(text)) {}
    std::string CellText(int, const std::string&) override { return mText; }

private:
    std::string mText;
};

// A heading of megabytes is handed to the view only as far as its column could show it, so the view lays out and
// elides a few hundred characters rather than all of them; a text that fits is handed whole.
TEST(TableControlTest, ACellHandsTheViewOnlyWhatItsColumnCouldShow)
{
    QWidget parent;
    parent.resize(400, 300);
    TableControl table(parent);
    table.AddColumn({"Title", 120});
    table.AddColumn({"Page", 60});
    table.SetRowCount(1);
    const QAbstractItemModel& model = *table.View().model();
    const int width = table.View().columnWidth(0);
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string huge = "INT. HOUSE - " + std::string(4 << 20, 'A');
    const Case cases[] = {{"INT. HOUSE - DAY", "INT. HOUSE - DAY"},
                          {huge, huge.substr(0, static_cast<std::size_t>(width) + 1)}};
    for (const Case& test : cases) {
        OneCellClient client(test.text);
        table.SetClient(&client);
        EXPECT_EQ(model.data(model.index(0, 0)).toString().toStdString(), test.shown);
        table.SetClient(nullptr);
    }
}

} // namespace
