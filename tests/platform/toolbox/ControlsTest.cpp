/*
 * Checks what toolbox controls built on Qt widgets hold and which changes they report. The fixture
 * opens a window and hears its command events, and each command's ID is added to mHeard. Controls
 * from Make send kChanged. The tests first change a control through the toolbox and expect
 * silence, then act on the Qt widget underneath, as a user would, and expect commands.
 */
#include "platform/toolbox/Controls.h"

#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/QtStrings.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTest>

#include <vector>

namespace {

constexpr UInt32 kChanged = FourCC("chng");
constexpr UInt32 kDouble = FourCC("dble");

class ToolboxControlsTest : public ::testing::Test {
protected:
    ToolboxControlsTest()
    {
        // Rect runs top, left, bottom, right, so the window is 200 high and 300 wide.
        CreateNewWindow(0, Rect{100, 100, 300, 400}, &mWindow);
        const EventTypeSpec command{kEventClassCommand, kEventCommandProcess};
        // The handler gets the fixture as its user data, so the window must not outlive it. The
        // destructor disposes of the window for that reason.
        InstallEventHandler(GetWindowEventTarget(mWindow), &ToolboxControlsTest::Heard, 1, &command, this, nullptr);
    }
    ~ToolboxControlsTest() override { DisposeWindow(mWindow); }

    ControlRef Make(OSType kind, const char* title = "")
    {
        const CFStringRef text = CFStringCreateWithQString(QString::fromUtf8(title));
        ControlRef control = CreateControl(GetWindowWidget(mWindow), kind, Rect{10, 10, 200, 290}, ControlID{}, text, 0);
        CFRelease(text);
        SetControlChangeCommand(control, kChanged);
        return control;
    }

    static std::string Text(ControlRef control)
    {
        // The string that comes back is the caller's to release, hence the copy into result first.
        CFStringRef text = nullptr;
        GetControlData(control, kControlEntireControl, kControlEditTextCFStringTag, sizeof(text), &text, nullptr);
        const std::string result = QStringFromCFString(text).toStdString();
        CFRelease(text);
        return result;
    }

    // Static, since the handler is a plain function pointer; the fixture comes back through self.
    static OSStatus Heard(EventHandlerCallRef, EventRef event, void* self)
    {
        HICommandExtended command{};
        GetEventParameter(event, kEventParamDirectObject, typeHICommand, nullptr, sizeof(command), nullptr, &command);
        static_cast<ToolboxControlsTest*>(self)->mHeard.push_back(command.commandID);
        return noErr;
    }

    WindowRef mWindow = nullptr;
    std::vector<UInt32> mHeard;
};

TEST_F(ToolboxControlsTest, AComboBoxKeepsItsTextWhenItsListIsFilledAndTellsOfTyping)
{
    // For a combo box the title given at creation is its text, and filling the list must not
    // replace it with the first item.
    ControlRef combo = Make(kControlKindComboBox, "bob");
    SetPopupItems(combo, {"alice", "carol"});
    EXPECT_EQ(Text(combo), "bob");
    EXPECT_TRUE(mHeard.empty());

    QTest::keyClicks(static_cast<QComboBox*>(combo)->lineEdit(), "x");
    EXPECT_EQ(Text(combo), "bobx");
    EXPECT_EQ(mHeard, std::vector<UInt32>{kChanged});

    // Emits the signal Qt sends when the user picks an item. That counts as one more change after
    // the typing.
    static_cast<QComboBox*>(combo)->activated(1);
    EXPECT_EQ(mHeard.size(), 2u);
}

TEST_F(ToolboxControlsTest, TabsAndListsAnswerTheirChoiceFromOneAndTellOnlyOfTheUsersChanges)
{
    ControlRef tabs = Make(kControlKindTabs);
    SetPopupItems(tabs, {"Find", "Go To"});
    // Toolbox values count from one and Qt's indexes from zero, so 2 is "Go To", at index 1.
    SetControl32BitValue(tabs, 2);
    EXPECT_EQ(GetControl32BitValue(tabs), 2);
    ControlRef list = Make(kControlKindList);
    SetPopupItems(list, {"one", "two", "three"});
    // Zero means that nothing is chosen; a newly filled list starts that way.
    EXPECT_EQ(GetControl32BitValue(list), 0);
    SetControl32BitValue(list, 3);
    EXPECT_EQ(GetControl32BitValue(list), 3);
    EXPECT_TRUE(mHeard.empty());

    // Both widgets stand elsewhere, the tabs at index 1 and the list at row 2, so each call is a
    // real change and is reported once.
    static_cast<QTabBar*>(tabs)->setCurrentIndex(0);
    static_cast<QListWidget*>(list)->setCurrentRow(0);
    EXPECT_EQ(mHeard, (std::vector<UInt32>{kChanged, kChanged}));
}

TEST_F(ToolboxControlsTest, AListsChecksAreSetWithoutWordAndTheUsersTickIsHeard)
{
    ControlRef list = Make(kControlKindList);
    SetListDoubleClickCommand(list, kDouble);
    SetPopupItems(list, {"Action", "Dialogue", "Shot"});
    // Two checks for three rows: the row left over reads as unchecked.
    SetListChecks(list, {true, false});
    EXPECT_EQ(GetListChecks(list), (std::vector<bool>{true, false, false}));
    EXPECT_TRUE(mHeard.empty());

    auto* widget = static_cast<QListWidget*>(list);
    // Changes the item itself, not through SetListChecks, so it is heard like a user's tick.
    widget->item(1)->setCheckState(Qt::Checked);
    EXPECT_EQ(GetListChecks(list), (std::vector<bool>{true, true, false}));
    // The double click sends the list's own command and no further kChanged.
    widget->itemDoubleClicked(widget->item(2));
    EXPECT_EQ(mHeard, (std::vector<UInt32>{kChanged, kDouble}));
}

} // namespace
