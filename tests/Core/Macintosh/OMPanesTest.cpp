/*
 * Draws panes into images in memory and judges them by their pixels. InkColumns reduces a drawing
 * to its outermost inked columns, from which the tests read justification, centring and whether
 * anything was drawn. The icon test first builds a small bundle on disk, because the pane looks
 * its picture up there by type.
 */
#include "Core/Macintosh/controls/OMIconPane.h"
#include "Core/Macintosh/controls/OMThemeTextBox.h"

#include "carbon-wrappers/OMCRef.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The columns of the port that hold ink other than white, leftmost and rightmost.
std::pair<int, int> InkColumns(const Drawing::ImagePort& port, int width, int height, Drawing::Color* ink = nullptr)
{
    // Start values no pixel can give: a blank port returns {width, -1}, and ink is left untouched.
    int left = width;
    int right = -1;
    for (int v = 0; v < height; ++v)
        for (int h = 0; h < width; ++h) {
            const Drawing::Color pixel = port.PixelAt({h, v});
            if (pixel == Drawing::kWhite)
                continue;
            left = std::min(left, h);
            right = std::max(right, h);
            // Ends up as the last inked pixel, scanning row by row.
            if (ink)
                *ink = pixel;
        }
    return {left, right};
}

TEST(OMThemeTextBoxTest, RightJustifiedAndDimmedWhenDisabled)
{
    // Rectangles run top, left, bottom, right, so this is 200 wide and 40 high, while the port
    // takes its width first.
    OMThemeTextBox box({0, 0, 40, 200}, 1, OMThemeTextBox::kRight);
    box.SetDescriptor("Scene 12");
    Drawing::ImagePort port(200, 40);
    box.Draw(port, Drawing::Region(Drawing::Rect{0, 0, 40, 200}));
    Drawing::Color ink;
    const auto [left, right] = InkColumns(port, 200, 40, &ink);
    EXPECT_GT(left, 100);
    EXPECT_GE(right, 190);

    box.Disable();
    Drawing::ImagePort dimmed(200, 40);
    box.Draw(dimmed, Drawing::Region(Drawing::Rect{0, 0, 40, 200}));
    Drawing::Color dimInk;
    InkColumns(dimmed, 200, 40, &dimInk);
    // Dimmed text is lighter, and on white paper lighter means more red.
    EXPECT_GT(dimInk.red, ink.red);

    box.SetDescriptor(std::string(300, 'x'));
    // A descriptor holds at most 255 characters; the other 45 are cut off.
    EXPECT_EQ(box.GetDescriptor().size(), 255u);
}

TEST(OMIconPaneTest, ShowsTheIconOfItsTypeCentred)
{
    QTemporaryDir folder;
    QFile info(folder.filePath("Info.json"));
    ASSERT_TRUE(info.open(QIODevice::WriteOnly));
    info.write(R"({"CFBundleIdentifier": "org.ombrel.IconTests", "CFBundlePackageType": "BNDL"})");
    info.close();
    ASSERT_TRUE(QDir(folder.path()).mkdir("icons"));
    QImage icon(8, 8, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    // The file name is the icon type the pane asks for below.
    ASSERT_TRUE(icon.save(folder.filePath("icons/OBR5.png")));
    const OMCString path(folder.path().toStdString());
    const OMCRef<CFURLRef> url(CFURLCreateWithFileSystemPath(nullptr, path.Get(), kCFURLPOSIXPathStyle, true), true);
    CFBundleRef bundle = CFBundleCreate(nullptr, url.Get());
    ASSERT_NE(bundle, nullptr);

    OMIconPane pane({0, 0, 32, 64}, 1, FourCC("OBR5"), bundle);
    Drawing::ImagePort port(64, 32);
    pane.Draw(port, Drawing::Region(Drawing::Rect{0, 0, 32, 64}));
    // The 8-pixel icon is scaled to the pane's height of 32, and (64 - 32) / 2 = 16 puts it in
    // columns 16 to 47.
    EXPECT_EQ(InkColumns(port, 64, 32), (std::pair<int, int>{16, 47}));

    pane.SetIconType(FourCC("none"));
    Drawing::ImagePort empty(64, 32);
    pane.Draw(empty, Drawing::Region(Drawing::Rect{0, 0, 32, 64}));
    // No icon has this type, so the pane draws nothing.
    EXPECT_EQ(InkColumns(empty, 64, 32).second, -1);
    CFBundleRelease(bundle);
}

} // namespace
