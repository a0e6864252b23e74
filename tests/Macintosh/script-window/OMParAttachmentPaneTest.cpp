/*
 * Clicks in an attachment pane hosted by a bare window and compares pixels of the window's image
 * port before and after. The unmarked colour is sampled first as the reference, and the panes are
 * drawn again after the click.
 */
#include "Macintosh/script-window/OMParAttachmentPane.h"

#include "platform/framework/LWindow.h"

#include <QJsonArray>
#include <QJsonObject>

#include <gtest/gtest.h>

namespace {

TEST(OMParAttachmentPaneTest, AClickMarksABandTwelvePixelsHighFromItsHeight)
{
    WindowRef window = nullptr;
    CreateNewWindow(kWindowCloseBoxAttribute, Rect{100, 100, 400, 300}, &window);
    LWindow host(window, nullptr);
    const QJsonObject description{{"frame", QJsonArray{10, 0, 20, 200}}};
    LStream stream(description);
    auto* gutter = static_cast<OMParAttachmentPane*>(host.AddSubPane(std::make_unique<OMParAttachmentPane>(stream)));
    host.Show();
    host.DrawPanes();
    const auto& port = static_cast<Drawing::ImagePort&>(*host.GetPort());
    const Drawing::Color plain = port.PixelAt({20, 50});
    EXPECT_NE(plain, Drawing::kWhite);

    // The event's point is global, vertical first: less the window's corner at 100, 100 it is row
    // 40, column 20, so rows 40 to 51 change.
    host.ClickInContent(EventRecord{mouseDown, 0, 0, {140, 120}, 0});
    host.DrawPanes();
    EXPECT_EQ(gutter->GetFrame().Width(), 20);
    EXPECT_NE(port.PixelAt({20, 40}), plain);
    EXPECT_NE(port.PixelAt({20, 51}), plain);
    EXPECT_EQ(port.PixelAt({20, 52}), plain);
    EXPECT_EQ(port.PixelAt({20, 39}), plain);
}

} // namespace
