/*
 * Checks the toolbox's windows on top of Qt widgets: their front-to-back order, titles, drawing,
 * toolbars and the menu that lists them. Make creates windows hidden and records them in mWindows
 * for the fixture to dispose of. Order walks the window list from the front, which is how the
 * tests see the effect of showing and selecting.
 */
#include "platform/toolbox/MacWindows.h"

#include "platform/toolbox/Menus.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/toolbox/Toolbars.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QColor>
#include <QImage>
#include <QMenu>
#include <QToolBar>
#include <QWidget>

#include <string>
#include <vector>

namespace {

class MacWindowsTest : public ::testing::Test {
protected:
    // A test that disposes of a window itself must also erase it from mWindows, or it would be
    // disposed of twice.
    ~MacWindowsTest() override
    {
        for (WindowRef window : mWindows)
            DisposeWindow(window);
    }

    // Listed in the Window menu by default; a test passes other attributes for a window that
    // should stay out of it.
    WindowRef Make(const char* title, WindowAttributes attributes = kWindowInWindowMenuAttribute)
    {
        WindowRef window = nullptr;
        CreateNewWindow(attributes, Rect{100, 100, 300, 400}, &window);
        const CFStringRef text = CFStringCreateWithQString(QString::fromUtf8(title));
        SetWindowTitleWithCFString(window, text);
        CFRelease(text);
        mWindows.push_back(window);
        return window;
    }

    static std::vector<WindowRef> Order()
    {
        std::vector<WindowRef> order;
        for (WindowRef window = GetWindowList(); window; window = GetNextWindow(window))
            order.push_back(window);
        return order;
    }

    std::vector<WindowRef> mWindows;
};

TEST_F(MacWindowsTest, WindowsComeToTheFrontWhenShownOrSelectedAndLeaveTheListWhenDisposedOf)
{
    WindowRef first = Make("First");
    WindowRef second = Make("Second");
    // Windows not yet shown are in the list too, in the order they were made.
    EXPECT_EQ(Order(), (std::vector<WindowRef>{first, second}));
    // Shown in reverse, so that first ends in front because it was shown last.
    ShowWindow(second);
    ShowWindow(first);
    EXPECT_EQ(Order(), (std::vector<WindowRef>{first, second}));
    SelectWindow(second);
    EXPECT_EQ(Order(), (std::vector<WindowRef>{second, first}));
    // Showing a window that shows already leaves the order alone.
    ShowWindow(first);
    EXPECT_EQ(Order(), (std::vector<WindowRef>{second, first}));
    DisposeWindow(second);
    std::erase(mWindows, second);
    EXPECT_EQ(Order(), std::vector<WindowRef>{first});
    // The reference now names a window that is gone, and the answer for it is null.
    EXPECT_EQ(GetNextWindow(second), nullptr);
}

TEST_F(MacWindowsTest, AModifiedWindowShowsItInItsTitleButKeepsItsOwnTitle)
{
    // Qt reads [*] in a window title as the place for its modified mark. A title that contains it
    // shows that the writer's own text survives.
    WindowRef window = Make("Act [*] One");
    QWidget* widget = GetWindowWidget(window);
    SetWindowModified(window, true);
    EXPECT_TRUE(IsWindowModified(window));
    EXPECT_TRUE(widget->isWindowModified());
    CFStringRef title = nullptr;
    CopyWindowTitleAsCFString(window, &title);
    EXPECT_EQ(QStringFromCFString(title), "Act [*] One");
    CFRelease(title);
    SetWindowModified(window, false);
    EXPECT_EQ(widget->windowTitle(), "Act [*] One");
}

TEST_F(MacWindowsTest, AWindowShowsWhiteUntilDrawnInAndAnImageGivenItAsItStandsAtEachPaint)
{
    WindowRef window = Make("Shown");
    ShowWindow(window);
    QWidget* widget = GetWindowWidget(window);
    // grab() makes the widget paint itself, so it shows what a paint would put on screen.
    EXPECT_EQ(widget->grab().toImage().pixelColor(10, 10), QColor(Qt::white));

    GetWindowPortImage(window).fill(Qt::red);
    EXPECT_EQ(widget->grab().toImage().pixelColor(10, 10), QColor(Qt::red));

    QImage owned(widget->size(), QImage::Format_RGB32);
    owned.fill(Qt::blue);
    // The window keeps a function that returns the image, not a copy of it. Filling the image with
    // green afterwards therefore shows at the next paint.
    SetWindowPortImageSource(window, [&owned]() -> QImage& { return owned; });
    EXPECT_EQ(&GetWindowPortImage(window), &owned);
    owned.fill(Qt::green);
    EXPECT_EQ(widget->grab().toImage().pixelColor(10, 10), QColor(Qt::green));
    // The function refers to owned, which ends with this test body, before the fixture disposes of
    // the window. It has to be taken back first.
    SetWindowPortImageSource(window, {});
}

TEST_F(MacWindowsTest, AToolbarMovesTheContentDownAndHidingItGivesTheSpaceBack)
{
    WindowRef window = Make("Tools");
    Rect before{};
    GetWindowBounds(window, kWindowContentRgn, &before);
    HIToolbarRef toolbar = nullptr;
    HIToolbarCreate(CFSTR("tools"), 0, &toolbar);
    // There is no toolbar yet to show or hide, hence the error.
    EXPECT_EQ(ShowHideWindowToolbar(window, false, false), paramErr);
    SetWindowToolbar(window, toolbar);
    const int height = HIToolbarGetQToolBar(toolbar)->height();
    ASSERT_GT(height, 0);
    EXPECT_TRUE(IsWindowToolbarVisible(window));
    EXPECT_EQ(GetWindowContentTop(window), height);
    // QRect's bottom() is the last row inside the rectangle, so one more is the first row below
    // the toolbar, where the content starts.
    EXPECT_EQ(HIToolbarGetQToolBar(toolbar)->geometry().bottom() + 1, GetWindowContentTop(window));
    Rect shown{};
    GetWindowBounds(window, kWindowContentRgn, &shown);
    // The content keeps its height with the toolbar shown and again when it is hidden; only its
    // top moves.
    EXPECT_EQ(shown.bottom - shown.top, before.bottom - before.top);

    ShowHideWindowToolbar(window, false, false);
    EXPECT_FALSE(IsWindowToolbarVisible(window));
    EXPECT_EQ(GetWindowContentTop(window), 0);
    Rect hidden{};
    GetWindowBounds(window, kWindowContentRgn, &hidden);
    EXPECT_EQ(hidden.bottom - hidden.top, before.bottom - before.top);
    // The window goes before the test gives up its reference to the toolbar.
    DisposeWindow(window);
    std::erase(mWindows, window);
    HIToolbarRelease(toolbar);
}

TEST_F(MacWindowsTest, TheWindowMenuListsShownAndMinimisedWindowsFrontFirstAndBringsTheChosenForward)
{
    WindowRef back = Make("Back");
    WindowRef front = Make("Front");
    // Shown like the others but without the menu attribute, so it must not be listed. "Hidden" has
    // the attribute but is never shown.
    WindowRef unlisted = Make("Palette", kWindowNoAttributes);
    WindowRef hidden = Make("Hidden");
    for (WindowRef window : {back, front, unlisted})
        ShowWindow(window);
    SelectWindow(front);
    // A minimised window stays in the menu, which is how it can be brought back.
    CollapseWindow(back, true);
    ASSERT_NE(hidden, nullptr);

    MenuRef menu = nullptr;
    CreateNewMenu(0, 0, &menu);
    InsertMenuItemTextWithCFString(menu, CFSTR("Show Ruler"), 0, 0, 1300);
    SetMenuListsWindows(menu);
    QMenu* qMenu = GetMenuQMenu(menu);
    // Opened twice, because the window items are made anew each time and must not pile up: one
    // item of the menu's own and two windows make three both times.
    for (int opening = 0; opening < 2; ++opening) {
        emit qMenu->aboutToShow();
        const auto actions = qMenu->actions();
        ASSERT_EQ(actions.size(), 3);
        EXPECT_EQ(actions[1]->text(), "Front");
        // The check marks the front window.
        EXPECT_TRUE(actions[1]->isChecked());
        EXPECT_EQ(actions[2]->text(), "Back");
        EXPECT_FALSE(actions[2]->isChecked());
    }
    // Choosing "Back" both restores it from its minimised state and puts it at the head of the
    // list.
    qMenu->actions()[2]->trigger();
    EXPECT_FALSE(IsWindowCollapsed(back));
    EXPECT_EQ(GetWindowList(), back);
    ReleaseMenu(menu);
}

} // namespace
