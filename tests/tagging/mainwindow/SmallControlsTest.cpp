// The small controls: radio buttons and their group boxes, the name field's limit, the list box's locks and
// the window's backdrop.
#include "platform/toolbox/RunLoop.h"
#include "platform/rbframework/Window.h"
#include "tagging/mainwindow/AutoLockListBox.h"
#include "tagging/mainwindow/SafeEditField.h"
#include "tagging/mainwindow/WindowBackdropCanvas.h"
#include "tagging/mainwindow/myGroupBox.h"
#include "tagging/mainwindow/myRadioButton.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

#include <array>
#include <string>
#include <vector>

namespace {

// Puts controls into a bare Window at given bounds, drives them through their own events or
// through simulated mouse and key input, and checks the state they keep. Position matters for
// several of them: a radio button finds its group box by comparing bounds when it opens, and the
// backdrop takes its size from the window. The list box needs no window, as only its lock flags
// are examined.
struct Bounds {
    int left, top, width, height;
};

// Sets the bounds right after adding the control, before a test opens or shows it, because a radio
// button looks for its group box by position at that moment.
template <typename T>
T& PlacedIn(Window& window, const std::string& name, Bounds bounds)
{
    T& control = window.Add<T>(name);
    control.SetBounds(bounds.left, bounds.top, bounds.width, bounds.height);
    return control;
}

// Touching an edge is not enough. On the right edge the button ends at 80 + 30 = 110, exactly
// where the box ends, 10 + 100, and so has no group. Where several boxes enclose the button, the
// one added last wins, whatever its size.
TEST(RadioButtonTest, ItsGroupIsTheLastGroupBoxThatEnclosesItStrictly)
{
    struct Case {
        const char* what;
        std::vector<Bounds> boxes;
        Bounds button;
        int wantBox; // index in `boxes`, -1 for none
    };
    const Case cases[] = {
        {"inside", {{10, 10, 100, 100}}, {20, 20, 30, 10}, 0},
        {"on the left edge", {{10, 10, 100, 100}}, {10, 20, 30, 10}, -1},
        {"on the top edge", {{10, 10, 100, 100}}, {20, 10, 30, 10}, -1},
        {"on the right edge", {{10, 10, 100, 100}}, {80, 20, 30, 10}, -1},
        {"on the bottom edge", {{10, 10, 100, 100}}, {20, 100, 30, 10}, -1},
        {"inner box made last", {{0, 0, 200, 200}, {10, 10, 100, 100}}, {20, 20, 30, 10}, 1},
        {"outer box made last", {{10, 10, 100, 100}, {0, 0, 200, 200}}, {20, 20, 30, 10}, 1},
    };
    for (const Case& c : cases) {
        Window window;
        std::vector<myGroupBox*> boxes;
        for (std::size_t index = 0; index < c.boxes.size(); ++index)
            boxes.push_back(&PlacedIn<myGroupBox>(window, "Box" + std::to_string(index), c.boxes[index]));
        // Added after the boxes, which must already be in the window when the button opens and
        // searches for them.
        auto& button = PlacedIn<myRadioButton>(window, "Choice", c.button);
        int opened = 0;
        button.PostOpen = [&opened] { ++opened; };
        // The window is never shown, so the test opens the button itself. PostOpen must run once
        // whether or not a box was found.
        button.Event_Open();
        EXPECT_EQ(button.whichGroupBox, c.wantBox < 0 ? nullptr : boxes[static_cast<std::size_t>(c.wantBox)])
            << c.what;
        EXPECT_EQ(opened, 1) << c.what;
    }
}

TEST(RadioButtonTest, ClicksRecordTheLastChosenAndAButtonWithoutAGroupStillWorks)
{
    Window window;
    window.SetWidth(400);
    window.SetHeight(200);
    auto& box = PlacedIn<myGroupBox>(window, "Box", {10, 10, 200, 100});
    auto& first = PlacedIn<myRadioButton>(window, "First", {20, 30, 80, 20});
    auto& second = PlacedIn<myRadioButton>(window, "Second", {20, 60, 80, 20});
    auto& loose = PlacedIn<myRadioButton>(window, "Loose", {300, 30, 80, 20});
    int actions = 0;
    // The first two buttons belong to the box as children as well as by position, while the loose
    // one starts at 300, beyond the box's right edge at 210.
    first.SetParentControl(box);
    second.SetParentControl(box);
    for (myRadioButton* button : {&first, &second, &loose}) {
        button->Event_Open();
        button->PostAction = [&actions] { ++actions; };
    }
    window.Show();
    ASSERT_EQ(loose.whichGroupBox, nullptr);

    // On the button's round mark, which the click must hit.
    const auto click = [](myRadioButton& button) {
        QTest::mouseClick(button.Widget(), Qt::LeftButton, {}, QPoint(5, 10));
    };
    // Clicking the second before the first shows that the box remembers the latest choice, not the
    // earliest. The loose button must then leave that record alone and still run its action, which
    // makes three.
    click(second);
    click(first);
    EXPECT_EQ(box.whichButton, &first);
    click(loose);
    EXPECT_TRUE(loose.Value());
    EXPECT_EQ(box.whichButton, &first);
    EXPECT_EQ(actions, 3);
}

TEST(SafeEditFieldTest, TakesAnyCharactersUpTo256TypedOrPasted)
{
    Window window;
    window.SetWidth(400);
    window.SetHeight(100);
    auto& field = PlacedIn<SafeEditField>(window, "TitleField", {10, 10, 300, 22});
    window.Show();
    field.SetFocus();
    QTest::keyClicks(field.Widget(), " .,;!?-'\"&/1a");
    EXPECT_EQ(field.Text(), " .,;!?-'\"&/1a");

    // Exactly at the limit, so one more typed character has to be dropped without changing the
    // rest.
    field.SetText(std::string(256, 'x'));
    QTest::keyClicks(field.Widget(), "y");
    EXPECT_EQ(field.Text(), std::string(256, 'x'));

    field.SetText("");
    // 270 characters pasted into an empty field: the first 256 go in, which is all 250 a's and six
    // of the b's. A paste that is too long is cut, not refused.
    QApplication::clipboard()->setText(QString(250, 'a') + QString(20, 'b'));
    QTest::keyClick(field.Widget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field.Text(), std::string(250, 'a') + std::string(6, 'b'));
}

// UnlockAll remembers the four locks and clears them, and RelockAll puts the remembered ones back,
// so the calls belong in pairs.
TEST(AutoLockListBoxTest, UnlockAndRelockBracketTheLocks)
{
    using Locks = std::array<bool, 4>; // top, bottom, left, right
    const auto locks = [](const AutoLockListBox& list) {
        return Locks{list.LockTop(), list.LockBottom(), list.LockLeft(), list.LockRight()};
    };
    const auto lock = [](AutoLockListBox& list, Locks wanted) {
        list.SetLockTop(wanted[0]);
        list.SetLockBottom(wanted[1]);
        list.SetLockLeft(wanted[2]);
        list.SetLockRight(wanted[3]);
    };
    const Locks all{true, true, true, true};
    const Locks none{};

    AutoLockListBox list;
    lock(list, all);
    list.UnlockAll();
    EXPECT_EQ(locks(list), none);
    list.RelockAll();
    EXPECT_EQ(locks(list), all);

    lock(list, {true, false, true, false});
    list.UnlockAll();
    list.RelockAll();
    EXPECT_EQ(locks(list), (Locks{true, false, true, false}));

    lock(list, all);
    // The second call remembers the locks as the first left them, all off, so the original state
    // is lost and relocking brings back nothing.
    list.UnlockAll();
    list.UnlockAll();
    list.RelockAll();
    EXPECT_EQ(locks(list), none);

    AutoLockListBox fresh;
    lock(fresh, all);
    // Without an UnlockAll before it, RelockAll applies the initial memory, all off, and so clears
    // locks that were set.
    fresh.RelockAll();
    EXPECT_EQ(locks(fresh), none);
}

TEST(WindowBackdropCanvasTest, CoversTheWindowAndKeepsItsPictureAtOnePixel)
{
    Window window;
    window.SetWidth(300);
    window.SetHeight(200);
    // The bounds given here lie outside the window and have the wrong size on purpose of the
    // check: ResizeMe must replace all four with 0, 0 and the window's size.
    auto& canvas = PlacedIn<WindowBackdropCanvas>(window, "BackdropCanvas", {724, 486, 100, 100});
    canvas.ResizeMe();
    EXPECT_EQ((std::vector<int>{canvas.Left(), canvas.Top(), canvas.Width(), canvas.Height()}),
              (std::vector<int>{0, 0, 300, 200}));
    const auto first = canvas.Backdrop();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Width(), 300);

    window.SetWidth(400);
    canvas.ResizeMe();
    // A new width calls for a new picture, not the old one stretched.
    ASSERT_NE(canvas.Backdrop(), first);
    EXPECT_EQ(canvas.Backdrop()->Width(), 400);

    const auto kept = canvas.Backdrop();
    // At a width of 1 the canvas still follows the window, but the picture of 400 stays in place
    // and no new one is made.
    window.SetWidth(1);
    canvas.ResizeMe();
    EXPECT_EQ(canvas.Width(), 1);
    EXPECT_EQ(canvas.Backdrop(), kept);
}

} // namespace
