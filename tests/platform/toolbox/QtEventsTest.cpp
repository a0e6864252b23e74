/*
 * Turns hand-built Qt events into Mac event records and compares their fields. Each table row is
 * sent as a key press through MakeKeyEventRecord, and KeyOf names the key from the resulting
 * record. The remaining tests cover keys that give no record, and the release and mouse press that
 * go through the general MakeEventRecord.
 */
#include "platform/toolbox/QtEvents.h"

#include "Core/Common/base/OBKey.h"

#include <QKeyEvent>
#include <QMouseEvent>

#include <gtest/gtest.h>

namespace {

struct QtKeyCase {
    int key;
    Qt::KeyboardModifiers modifiers;
    const char* text;
    const char* name; // of the key the record makes
    EventModifiers macModifiers;
};

class QtKeys : public testing::TestWithParam<QtKeyCase> {};

OBKey KeyOf(const EventRecord& record)
{
    // Both parts are needed: the two Qt::Key_5 rows share the text "5" and modifiers 0, yet must
    // come out as "Num5" and "5".
    return OBKey(GetEventCharacter(record), GetEventKeyCode(record));
}

} // namespace

TEST_P(QtKeys, BecomeLayoutIndependentKeys)
{
    const QtKeyCase& typed = GetParam();
    const QKeyEvent event(QEvent::KeyPress, typed.key, typed.modifiers, QString::fromUtf8(typed.text));
    const auto record = MakeKeyEventRecord(event);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->what, keyDown);
    EXPECT_EQ(KeyOf(*record).GetName(), typed.name);
    EXPECT_EQ(record->modifiers, typed.macModifiers);
}

// Control arrives as cmdKey, and its control character is undone: "\x13" with Key_S must give "s",
// or "S" with Shift. KeypadModifier leaves no bit in the record. The Alt row expects é as its
// one-byte Mac Roman code, 0x8E.
INSTANTIATE_TEST_SUITE_P(
    QtEvents, QtKeys,
    testing::Values(QtKeyCase{Qt::Key_Return, Qt::NoModifier, "\r", "Enter", 0},
                    QtKeyCase{Qt::Key_Enter, Qt::KeypadModifier, "\r", "Enter", 0},
                    QtKeyCase{Qt::Key_F12, Qt::NoModifier, "", "F12", 0},
                    QtKeyCase{Qt::Key_5, Qt::KeypadModifier, "5", "Num5", 0},
                    QtKeyCase{Qt::Key_5, Qt::NoModifier, "5", "5", 0},
                    QtKeyCase{Qt::Key_Delete, Qt::NoModifier, "\x7f", "FwdDelete", 0},
                    QtKeyCase{Qt::Key_Backspace, Qt::NoModifier, "\b", "Delete", 0},
                    QtKeyCase{Qt::Key_Tab, Qt::NoModifier, "\t", "Tab", 0},
                    QtKeyCase{Qt::Key_PageDown, Qt::ShiftModifier, "", "PageDown", shiftKey},
                    QtKeyCase{Qt::Key_S, Qt::ControlModifier, "\x13", "s", cmdKey},
                    QtKeyCase{Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "\x13", "S", cmdKey | shiftKey},
                    QtKeyCase{Qt::Key_E, Qt::AltModifier, "\u00E9", "\x8E", optionKey}));

TEST(QtEvents, KeysWithoutAMacKeyMakeNoRecord)
{
    EXPECT_FALSE(MakeKeyEventRecord(QKeyEvent(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier)));
    EXPECT_FALSE(MakeKeyEventRecord(QKeyEvent(QEvent::KeyPress, 0x4E2D, Qt::NoModifier, QString::fromUtf8("\u4E2D"))));
}

TEST(QtEvents, ReleasesAndMouseButtonsMakeTheirKinds)
{
    const auto release = MakeEventRecord(QKeyEvent(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, "a"));
    ASSERT_TRUE(release);
    EXPECT_EQ(release->what, keyUp);
    // The local and global positions differ so that the checks below prove the record takes the
    // global one, 40 across and 50 down.
    const QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 5), QPointF(40, 50), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    const auto click = MakeEventRecord(press);
    ASSERT_TRUE(click);
    EXPECT_EQ(click->what, mouseDown);
    EXPECT_EQ(click->where.h, 40);
    EXPECT_EQ(click->where.v, 50);
}
