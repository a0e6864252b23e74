/*
 * Checks a window and its nested panes on real Qt widgets: how coordinates map, where clicks land,
 * what a redraw paints, and how the window's port shares its pixels with Qt. The test pane fills
 * itself red and records draws and clicks, so tests compare its counters with pixels read from the
 * port or from a grab of the widget. Rectangles run top, left, bottom, right, while drawing points
 * and pixel reads give h before v. The port has its full size only once the window is shown, so
 * tests that read pixels call Show first.
 */
#include "platform/framework/LWindow.h"

#include "platform/toolbox/Controls.h"
#include "platform/framework/LMenuBar.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QBackingStore>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <vector>

namespace {

constexpr Drawing::Color kRed{0xFFFF, 0, 0};

// Paints far past its frame, so that only the clip keeps it inside; records its clicks.
class TestPane : public LPane {
public:
    using LPane::LPane;
    std::vector<Drawing::Point> clicks;
    int draws = 0;

protected:
    void DrawSelf(Drawing::Port& port) override
    {
        ++draws;
        port.SetForeColor(kRed);
        port.PaintRect({-1000, -1000, 1000, 1000});
    }
    void ClickSelf(const EventRecord& /*event*/, Drawing::Point localPoint) override { clicks.push_back(localPoint); }
};

// In port coordinates the view covers 10 to 110 both ways and mInner 30 to 60, that is 10 + 20 to
// 10 + 50. mOverhang covers 90 to 160, of which just 90 to 110 lies inside the view. The pixel and
// click positions in the tests follow from these numbers.
class LWindowTest : public ::testing::Test {
protected:
    LWindowTest()
    {
        WindowRef window = nullptr;
        CreateNewWindow(kWindowCloseBoxAttribute, Rect{100, 100, 300, 400}, &window);
        mWindow = std::make_unique<LWindow>(window, nullptr);
        // AddSubPane takes the pane over and hands back a plain pointer, so mView, mInner and
        // mOverhang are valid only as long as mWindow lives.
        mView = static_cast<LView*>(mWindow->AddSubPane(std::make_unique<LView>(Drawing::Rect{10, 10, 110, 110}, 1)));
        mInner = static_cast<TestPane*>(mView->AddSubPane(std::make_unique<TestPane>(Drawing::Rect{20, 20, 50, 50}, 2)));
        // Sticks out of its view at the right and bottom.
        mOverhang = static_cast<TestPane*>(mView->AddSubPane(std::make_unique<TestPane>(Drawing::Rect{80, 80, 150, 150}, 3)));
    }

    // Draws the panes before reading, so it changes the draw counts and the port. PortPixel reads
    // what is already there.
    Drawing::Color WindowPixel(int h, int v)
    {
        mWindow->DrawPanes();
        return static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({h, v});
    }

    Drawing::Color PortPixel(int h, int v) const
    {
        return static_cast<Drawing::ImagePort*>(mWindow->GetPort())->PixelAt({h, v});
    }

    // The shown window, its panes drawn, with a black square painted into its port outside its panes and outside
    // an update.
    QWidget* ShowAndPaintOutsideAnUpdate()
    {
        mWindow->Show();
        QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
        // grab() paints the widget at once, so the first draw is over before the square is
        // painted. Left pending, that draw would come later, wipe the square and upset the counts
        // the tests take.
        widget->grab();
        Drawing::Port& port = *mWindow->GetPort();
        // Drawing panes can leave the port with a pane's origin and clip. Both are reset so that
        // the square lands at 150 to 160 in window coordinates, clear of the view, which ends at
        // 110.
        port.SetOrigin({0, 0});
        port.SetClip(Drawing::Region(port.GetBounds()));
        port.SetForeColor(Drawing::kBlack);
        port.PaintRect({150, 150, 160, 160});
        return widget;
    }

    void InstallFileMenuBar()
    {
        // This object is gone when the function returns; the QMenuBar it put into the window
        // stays, and the tests look it up there.
        LMenuBar menus;
        menus.SetMenuSource([] {
            MenuRef menu = nullptr;
            CreateNewMenu(1, 0, &menu);
            SetMenuTitleWithCFString(menu, CFSTR("File"));
            return std::vector<MenuRef>{menu};
        });
        mWindow->InstallMenuBar(menus);
    }

    // The event carries a global point with v before h, and the content starts at 100, 100.
    // Click(35, 37) thus sends {137, 135}, which reaches mInner as 5, 7.
    void Click(int h, int v) { mWindow->ClickInContent(EventRecord{mouseDown, 0, 0, {SInt16(100 + v), SInt16(100 + h)}, 0}); }

    std::unique_ptr<LWindow> mWindow;
    LView* mView = nullptr;
    TestPane* mInner = nullptr;
    TestPane* mOverhang = nullptr;
};

TEST_F(LWindowTest, NestedPanesMapTheirCoordinatesThroughEveryFrameAbove)
{
    EXPECT_EQ(mWindow->GetFrame(), (Drawing::Rect{0, 0, 200, 300}));
    EXPECT_EQ(mInner->CalcPortFrameRect(), (Drawing::Rect{30, 30, 60, 60}));
    // Each frame above adds its corner: 5 + 20 + 10 = 35 and 7 + 20 + 10 = 37.
    EXPECT_EQ(mInner->LocalToPort({5, 7}), OBGenericPoint<int>(35, 37));
    EXPECT_EQ(mInner->PortToLocal({35, 37}), OBGenericPoint<int>(5, 7));
    EXPECT_EQ(mInner->PortToGlobal({0, 0}), OBGenericPoint<int>(100, 100));
    EXPECT_EQ(mInner->GetWindow(), mWindow.get());
    EXPECT_EQ(mWindow->FindPaneByID(3), mOverhang);
    EXPECT_EQ(mWindow->FindPaneByID(99), nullptr);
}

TEST_F(LWindowTest, ClicksGoToTheDeepestVisibleEnabledPaneHitInItsLocalCoordinates)
{
    Click(35, 37);
    ASSERT_EQ(mInner->clicks.size(), 1u);
    EXPECT_EQ(mInner->clicks[0], (Drawing::Point{5, 7}));

    // The overhang lies outside its view there, so the view is not hit and neither is the pane.
    Click(130, 130);
    EXPECT_TRUE(mOverhang->clicks.empty());

    mInner->Hide();
    Click(35, 37);
    // Shown again before it is disabled, so the last click is turned away by the disabling alone.
    // The count stays at the 1 from the first click.
    mInner->Show();
    mInner->Disable();
    Click(35, 37);
    EXPECT_EQ(mInner->clicks.size(), 1u);
}

TEST_F(LWindowTest, LaterPanesLieAboveEarlierOnes)
{
    auto* above = static_cast<TestPane*>(mView->AddSubPane(std::make_unique<TestPane>(Drawing::Rect{25, 25, 40, 40}, 4)));
    // The point lies in both panes, as the new one covers 35 to 50 and mInner 30 to 60; the one
    // added later gets the click.
    Click(36, 36);
    EXPECT_EQ(above->clicks.size(), 1u);
    EXPECT_TRUE(mInner->clicks.empty());
}

TEST_F(LWindowTest, PanesDrawOnlyInsideTheirFramesAndTheirViews)
{
    mWindow->Show();
    EXPECT_EQ(WindowPixel(30, 30), kRed);
    // Frames leave out their bottom and right edges: 59 is the last pixel of mInner and 60 the
    // first outside it.
    EXPECT_EQ(WindowPixel(59, 59), kRed);
    EXPECT_EQ(WindowPixel(60, 60), Drawing::kWhite);
    EXPECT_EQ(WindowPixel(105, 105), kRed);  // the overhang inside its view
    EXPECT_EQ(WindowPixel(115, 115), Drawing::kWhite);  // and outside it
    mView->Hide();
    EXPECT_EQ(WindowPixel(30, 30), Drawing::kWhite);
    // mInner was never hidden itself; a hidden view makes the panes inside it invisible too.
    EXPECT_FALSE(mInner->IsVisible());
}

TEST_F(LWindowTest, APaneLowInTheWindowDrawsWhereverAnEarlierFocusLeftThePortsOrigin)
{
    // Added to the window itself, so its frame is already in port coordinates: 150 to 190 down and
    // 10 to 60 across.
    auto* low = static_cast<TestPane*>(mWindow->AddSubPane(std::make_unique<TestPane>(Drawing::Rect{150, 10, 190, 60}, 4)));
    mWindow->Show();
    Drawing::Port& port = *mWindow->GetPort();
    low->FocusPort();
    // A second focus must not start from the origin the first one left. If offsets added up, the
    // square painted at the pane's own 0, 0 would miss the pixel at 15, 155.
    low->FocusPort();
    port.SetForeColor(Drawing::kBlack);
    port.PaintRect({0, 0, 10, 10});
    // FocusPort moved the origin to the pane, so it is put back before a pixel is read in window
    // coordinates.
    port.SetOrigin({0, 0});
    EXPECT_EQ(PortPixel(15, 155), Drawing::kBlack);

    // Leaves the origin moved on purpose, so that DrawPanes has to begin from a focused port and
    // still put the pane in its place.
    low->FocusPort();
    mWindow->DrawPanes();
    port.SetOrigin({0, 0});
    EXPECT_EQ(PortPixel(20, 170), kRed);
}

TEST_F(LWindowTest, TheShownWindowShowsItsPanesAndPassesQtClicksToThem)
{
    mWindow->Show();
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(shown.pixelColor(40, 40), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(70, 70), QColor(Qt::white));

    const QPointF local(35, 37);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent delivers the press before it returns, so the click is already recorded below.
    QApplication::sendEvent(widget, &press);
    ASSERT_EQ(mInner->clicks.size(), 1u);
    EXPECT_EQ(mInner->clicks[0], (Drawing::Point{5, 7}));
}

TEST_F(LWindowTest, InvalidatingAPaneDrawsOnlyItAgainAnOwnPaintNothingAndANewSizeEverything)
{
    QWidget* widget = ShowAndPaintOutsideAnUpdate();
    // Counts are taken after the first draw, and the checks compare differences from here on.
    const int innerDraws = mInner->draws;
    const int overhangDraws = mOverhang->draws;

    mInner->Refresh();
    widget->grab();
    EXPECT_EQ(mInner->draws, innerDraws + 1);
    EXPECT_EQ(mOverhang->draws, overhangDraws);
    // The square was painted straight into the port and belongs to no pane, so its survival shows
    // that the redraw kept to the refreshed pane.
    EXPECT_EQ(PortPixel(155, 155), Drawing::kBlack);

    // A paint the window system asks for by itself draws no pane again.
    widget->update();
    widget->grab();
    EXPECT_EQ(mInner->draws, innerDraws + 1);
    EXPECT_EQ(mOverhang->draws, overhangDraws);

    // A new size makes the whole content be drawn again, so the overhang draws once more and the
    // black square gives way to white.
    widget->resize(widget->width() + 10, widget->height());
    widget->grab();
    EXPECT_EQ(mOverhang->draws, overhangDraws + 1);
    EXPECT_EQ(PortPixel(155, 155), Drawing::kWhite);
}

TEST_F(LWindowTest, ShowingThePortPutsWhatWasDrawnOutsideAnUpdateOnScreenWithoutDrawingThePanesAgain)
{
    QWidget* widget = ShowAndPaintOutsideAnUpdate();
    mWindow->ShowPort();
    EXPECT_EQ(widget->grab().toImage().pixelColor(155, 155), QColor(Qt::black));

    // A redraw of the content already asked for still happens, over the area it was asked for.
    mView->Hide();
    mWindow->ShowPort();
    const QImage shown = widget->grab().toImage();
    // Hiding the view asked for a redraw of its own area, up to 110. The pixel at 40 therefore
    // turns white, while the square at 155 is out of reach and stays.
    EXPECT_EQ(shown.pixelColor(40, 40), QColor(Qt::white));
    EXPECT_EQ(shown.pixelColor(155, 155), QColor(Qt::black));
}

TEST_F(LWindowTest, AWindowShownAfterItsPortWasShownWhileHiddenIsDrawnWholeWhenItPaints)
{
    const int draws = mInner->draws;
    mWindow->ShowPort();
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    // Showing the port of a hidden window draws no pane. The one draw comes with the first paint
    // after Show and covers the whole content, background included.
    EXPECT_EQ(mInner->draws, draws);
    mWindow->Show();
    const QImage shown = widget->grab().toImage();
    EXPECT_EQ(mInner->draws, draws + 1);
    EXPECT_EQ(shown.pixelColor(35, 35), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));
}

// The text engine, among others, keeps the port it was given while the window was hidden.
TEST_F(LWindowTest, PanesDrawingInTheHiddenWindowMakeItNoImageAndTheSamePortTakesTheContentsSizeAsItShows)
{
    mInner->FocusPort();
    Drawing::Port& hidden = *mWindow->GetPort();
    EXPECT_EQ(hidden.GetPortBounds(), (Drawing::Rect{0, 0, 1, 1}));
    hidden.SetForeColor(Drawing::kBlack);
    hidden.PaintRect({0, 0, 10, 10});
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    widget->resize(widget->width() + 10, widget->height());
    EXPECT_EQ(hidden.GetPortBounds(), (Drawing::Rect{0, 0, 1, 1}));

    mWindow->Show();
    const QImage shown = widget->grab().toImage();
    // The black square painted while hidden would cover 30 to 40 had it been kept; red here shows
    // that the first paint drew the pane afresh.
    EXPECT_EQ(shown.pixelColor(35, 35), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(5, 5), QColor(Qt::white));
    // The object must be the same one, so that a reference taken while the window was hidden still
    // works. Only its bounds change, to the current content of 300 + 10 across.
    EXPECT_EQ(mWindow->GetPort(), &hidden);
    EXPECT_EQ(hidden.GetPortBounds(), (Drawing::Rect{0, 0, 200, 310}));
}

// The window's port is no second image of the window: its pixels are the content's part of the toolkit's own.
TEST_F(LWindowTest, TheShownWindowsPortIsTheToolkitsImageOfItBelowItsBarAtEverySize)
{
    InstallFileMenuBar();
    mWindow->Show();
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    const int barHeight = widget->findChild<QMenuBar*>()->height();
    for (const int wider : {0, 40}) {
        widget->resize(widget->width() + wider, widget->height());
        // Qt resizes and paints its backing image while handling events, so the image is fetched
        // after this and fetched anew in each round.
        QApplication::processEvents();
        // The cast relies on Qt painting this window into a QImage, as its raster backing store
        // does.
        const auto* store = static_cast<const QImage*>(widget->backingStore()->paintDevice());
        const QImage& port = static_cast<Drawing::ImagePort*>(mWindow->GetPort())->GetImage();
        // Comparing addresses proves that the memory is shared, not copied. With a bar 20 rows
        // high, the port's first byte would lie 20 times bytesPerLine into Qt's image.
        EXPECT_EQ(port.constBits(), store->constBits() + barHeight * store->bytesPerLine()) << wider;
        EXPECT_EQ(port.size(), QSize(widget->width(), 200)) << wider;
        EXPECT_EQ(store->pixelColor(40, 40 + barHeight), QColor(Qt::red)) << wider;
        EXPECT_EQ(store->pixelColor(5, 5 + barHeight), QColor(Qt::white)) << wider;
    }
}

// Drawn into the toolkit's image, panes cover the window's own widgets there; those paint again over them, and
// what lies under a widget that leaves part of itself unpainted is the panes', not what it showed before.
TEST_F(LWindowTest, TheWindowsWidgetsPaintOverItsPanesAndShowThePanesThroughWhereTheyPaintNothing)
{
    // The window's widget is the parent and so deletes the label.
    auto* label = new QLabel(QStringLiteral("MMMMMMMM"), GetWindowWidget(mWindow->GetMacWindow()));
    // Covers 20 to 80 across and 20 to 40 down, so part of the label lies over mInner.
    label->setGeometry(20, 20, 60, 20);
    QPalette ink = label->palette();
    ink.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(ink);
    mWindow->Show();
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    QApplication::processEvents();
    const auto* store = static_cast<const QImage*>(widget->backingStore()->paintDevice());
    // Counts the purely black pixels in the label's area. It reads the image anew at each call, so
    // the same lambda serves before and after a repaint.
    const auto inked = [&] {
        int count = 0;
        for (int v = 20; v < 40; ++v)
            for (int h = 20; h < 80; ++h)
                count += store->pixelColor(h, v) == QColor(Qt::black);
        return count;
    };
    ASSERT_GT(inked(), 0);

    mWindow->DrawPanes();
    // DrawPanes writes straight into the shared image and covers the label's text. The label
    // paints itself again only when the events are handled, which the next two lines check.
    EXPECT_EQ(inked(), 0);
    QApplication::processEvents();
    EXPECT_GT(inked(), 0);

    label->setText(QString());
    QApplication::processEvents();
    EXPECT_EQ(inked(), 0);
    // This point lies in both the label and mInner. With no text the label paints nothing there,
    // so the pane's red has to be back in place of the old ink.
    EXPECT_EQ(store->pixelColor(40, 30), QColor(Qt::red));
}

// A bar over the content moves nothing that lies in the content: its size, its panes, its
// controls and where a click lands.
TEST_F(LWindowTest, AMenuBarLiesAboveTheContentWhichKeepsItsSizeAndCoordinates)
{
    // One control is made before the bar is installed and one after it, because both must report
    // the same content coordinates, 120 and 150, with the bar in place.
    const ControlRef earlier = CreateControl(GetWindowWidget(mWindow->GetMacWindow()), kControlKindPushButton,
                                             Rect{120, 20, 140, 100}, ControlID{0, 2}, CFSTR("Earlier"), 0);
    InstallFileMenuBar();
    const ControlRef button = CreateControl(GetWindowWidget(mWindow->GetMacWindow()), kControlKindPushButton,
                                            Rect{150, 20, 170, 100}, ControlID{0, 1}, CFSTR("OK"), 0);
    mWindow->Show();
    QWidget* widget = GetWindowWidget(mWindow->GetMacWindow());
    const int barHeight = widget->findChild<QMenuBar*>()->height();
    ASSERT_GT(barHeight, 0);
    // The widget grows by the bar's height, so the content keeps its 200 rows.
    EXPECT_EQ(widget->height(), 200 + barHeight);
    EXPECT_EQ(mWindow->GetFrame(), (Drawing::Rect{0, 0, 200, 300}));
    Rect content;
    GetWindowBounds(mWindow->GetMacWindow(), kWindowContentRgn, &content);
    EXPECT_EQ(content.top, widget->geometry().top() + barHeight);
    Rect buttonBounds;
    GetControlBounds(button, &buttonBounds);
    EXPECT_EQ(buttonBounds.top, 150);
    GetControlBounds(earlier, &buttonBounds);
    EXPECT_EQ(buttonBounds.top, 120);

    EXPECT_EQ(widget->grab().toImage().pixelColor(40, 40 + barHeight), QColor(Qt::red));
    // Qt counts from the top of the widget, bar included, so the bar's height is added to reach
    // content row 37, which is row 7 of mInner.
    const QPointF local(35, 37 + barHeight);
    QMouseEvent press(QEvent::MouseButtonPress, local, widget->mapToGlobal(local), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    ASSERT_EQ(mInner->clicks.size(), 1u);
    EXPECT_EQ(mInner->clicks[0], (Drawing::Point{5, 7}));
}

} // namespace
