/*
 * Exercises the edit field in its multiple-line and single-line forms, checking text, selection,
 * styles, limits, masks, scrolling and keys. The fixture shows a window with one multiple-line
 * field in the script font; tests set its state by code, send key or mouse events to the Qt widget
 * and read the result back through the field. Handlers are installed after the set-up calls
 * wherever those calls would otherwise be counted. Positions count characters from 0, and a
 * carriage return ends a line.
 */
#include "platform/rbframework/EditField.h"

#include "platform/drawing/DrawingFont.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/MenuBar.h"
#include "platform/rbframework/RuntimeException.h"
#include "platform/rbframework/Window.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QLineEdit>
#include <QRawFont>
#include <QTest>
#include <QTextEdit>

#include <string>
#include <vector>

namespace {

class EditFieldTest : public testing::Test {
protected:
    EditFieldTest()
    {
        window.SetWidth(400);
        window.SetHeight(300);
        field.SetBounds(10, 10, 300, 200);
        field.SetTextFont("Courier Ombrel");
        field.SetTextSize(12);
        window.Show();
    }

    // The cast holds only because the field was made with Lines::Multiple; the single-line fields
    // that tests add are reached through Widget() alone.
    QTextEdit* Edit() const { return static_cast<QTextEdit*>(field.Widget()); }

    Window window;
    // Declared after the window because its initializer adds the field to that window, and members
    // are initialized in declaration order.
    EditField& field = window.Add<EditField>("SEF", EditField::Lines::Multiple);
};

} // namespace

TEST_F(EditFieldTest, ShiftRightInAReadOnlyFieldSelectsOneCharacterAndTellsIt)
{
    // The byte 8E is the accented e in Mac Roman and counts as one character. The first line fills
    // positions 0 to 11, the return is 12, and the second line starts at 13.
    field.SetText("Caf\x8E au lait\rsecond line");
    EXPECT_EQ(field.Text(), "Caf\x8E au lait\rsecond line");
    field.SetReadOnly(true);
    field.SetSelStart(3);
    std::vector<std::pair<int, int>> changes;
    // Installed after SetSelStart so that only the key presses are recorded.
    field.SelChange = [&] { changes.emplace_back(field.SelStart(), field.SelLength()); };
    field.SetFocus();
    QTest::keyClick(Edit(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Edit(), Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(Edit(), Qt::Key_X);
    // Each Shift+Right extends the selection from 3 by one character, and the refused X adds no
    // third entry.
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{3, 1}, {3, 2}}));
    EXPECT_EQ(field.SelText(), "\x8E ");
    EXPECT_EQ(field.Text(), "Caf\x8E au lait\rsecond line") << "a read-only field takes no text";
    EXPECT_EQ(field.LineNumAtCharPos(5), 0);
    EXPECT_EQ(field.LineNumAtCharPos(14), 1);
}

TEST_F(EditFieldTest, CharPosAtXYInsideAWordAnswersItsCharacter)
{
    field.SetText("EXT. HOUSE - NIGHT");
    QTextCursor at(Edit()->document());
    // Position 7 is the U of HOUSE. The carets at 7 and 8 mark its two edges, and the tested point
    // lies a quarter of the way between them.
    at.setPosition(7);
    const QRect left = Edit()->cursorRect(at);
    at.setPosition(8);
    const QRect right = Edit()->cursorRect(at);
    const QPoint inside(left.x() + (right.x() - left.x()) / 4, left.center().y());
    EXPECT_EQ(field.CharPosAtXY(inside.x(), inside.y()), 7);
}

TEST_F(EditFieldTest, ARangeTakesItsOwnStyleAndTheRestKeepsPlain)
{
    field.SetText("SHERIFF walks in");
    field.SetSelStart(0);
    field.SetSelLength(7);
    field.SetSelBold(true);
    field.SetSelTextColor(Color(255, 0, 0));
    // Probes one character inside the styled range 0 to 6, then one at 10, in "walks", outside it.
    // Style getters answer for the current selection, so each probe has to select first.
    field.SetSelStart(2);
    field.SetSelLength(1);
    EXPECT_TRUE(field.SelBold());
    EXPECT_EQ(field.SelTextColor(), Color(255, 0, 0));
    field.SetSelStart(10);
    field.SetSelLength(1);
    EXPECT_FALSE(field.SelBold());
    EXPECT_EQ(field.SelTextColor(), Color(0, 0, 0));
}

TEST_F(EditFieldTest, TheLimitHoldsAndHandlersCanTakeKeysAndClicks)
{
    field.SetLimitText(5);
    // Eight characters are inserted against a limit of five; the first five are kept and the
    // insertion is not refused as a whole.
    field.SetSelText("abcdefgh");
    EXPECT_EQ(field.Text(), "abcde");

    EditField& line = window.Add<EditField>("Line");
    line.SetBounds(10, 220, 200, 22);
    // Returning true takes the key away from the field, so the x is never typed.
    line.KeyDown = [](const std::string& key) { return key == "x"; };
    line.SetFocus();
    QTest::keyClicks(line.Widget(), "axb");
    EXPECT_EQ(line.Text(), "ab");

    field.SetSelStart(1);
    field.SetSelLength(2);
    int presses = 0;
    field.MouseDown = [&](int, int) {
        ++presses;
        return true;
    };
    // The press would normally move the caret and drop the selection. The handler returns true, so
    // the two selected characters stay selected.
    QTest::mouseClick(Edit()->viewport(), Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(field.SelLength(), 2) << "a press the handler took leaves the selection";
}

TEST_F(EditFieldTest, AFieldAsTallAsGraphicsMeasuresShowsItsLastLineWhole)
{
    const std::string text = "He looks out of the window at the long road that winds down to the sea, and waits.";
    Graphics measure;
    measure.SetTextFont("Courier Ombrel");
    measure.SetTextSize(12);
    const int height = measure.StringHeight(text, 150);
    field.SetBounds(10, 10, 150, height);
    field.SetText(text);
    EXPECT_GT(height, measure.StringHeight("He", 150)) << "the text wraps";
    // The laid-out document must fit in a viewport of the measured height, or the last line would
    // be cut off. This holds only while the field and Graphics wrap and space lines alike.
    EXPECT_LE(static_cast<int>(Edit()->document()->size().height()), Edit()->viewport()->height());
    // The document has the field's full width; a margin or frame taken from it could wrap the text
    // at other places than the measurement did.
    EXPECT_EQ(Edit()->document()->size().width(), 150);
    // The script family is the font the documents use, at pixel sizes.
    EXPECT_EQ(QFontInfo(Edit()->font()).family(), Drawing::Font::Get(Drawing::Font::kScriptFamily, 0).RawFontAt(12).familyName());
    // Qt answers -1 here for a font sized in points, so this also proves that the size was set in
    // pixels.
    EXPECT_EQ(Edit()->font().pixelSize(), 12);
}

TEST_F(EditFieldTest, AMaskOfAnyCharactersTakesNoMoreThanItsLength)
{
    EditField& name = window.Add<EditField>("TitleField");
    // The mask has 256 places and the text fills 255, so the typed space takes the last place and
    // the full stop is refused.
    name.SetMask(std::string(256, 'C'));
    name.SetText(std::string(255, 'a'));
    name.SetSelStart(255);
    name.SetFocus();
    QTest::keyClicks(name.Widget(), " .");
    EXPECT_EQ(name.Text(), std::string(255, 'a') + " ");
    EXPECT_THROW(name.SetMask("##"), RuntimeException);
}

TEST_F(EditFieldTest, ScrollingByLinesAndTypingTellTheirChanges)
{
    std::string text;
    for (int line = 0; line < 40; ++line)
        text += "line " + std::to_string(line) + "\r";
    field.SetText(text);
    field.SetScrollPosition(10);
    EXPECT_EQ(field.ScrollPosition(), 10);
    EXPECT_EQ(field.LineNumAtCharPos(field.CharPosAtXY(1, 1)), 10);

    int changes = 0;
    field.TextChange = [&] { ++changes; };
    field.SetSelStart(0);
    field.SetFocus();
    QTest::keyClicks(Edit(), "ab");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(field.Text().substr(0, 7), "abline ");
}

TEST_F(EditFieldTest, AMenusCommandKeyActsFromTheFieldBeforeTheFieldsOwnBindingOfIt)
{
    // Ctrl+A, which every text widget binds to Select All, as some platforms bind Ctrl+E to the end of the line.
    MenuBar bar;
    MenuItem& file = bar.Append(std::make_unique<MenuItem>("FileMenu", "&File"));
    MenuItem& all = file.Append(std::make_unique<MenuItem>("FileAllScenes", "All Scenes", "Cmd+A"));
    int chosen = 0;
    all.Action = [&] {
        ++chosen;
        return true;
    };
    window.SetMenuBar(&bar);
    field.SetText("one line");
    field.SetFocus();
    // Runs with the field read-only and then writable, because the menu must get the key in both
    // states. That gives the two choices counted below.
    for (const bool readOnly : {true, false}) {
        field.SetReadOnly(readOnly);
        field.SetSelStart(3);
        QTest::keyClick(Edit(), Qt::Key_A, Qt::ControlModifier);
        // Select All would have selected all eight characters of "one line".
        EXPECT_EQ(field.SelLength(), 0) << readOnly << ": the field's own binding gave way";
    }
    EXPECT_EQ(chosen, 2);
    QTest::keyClick(Edit(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(field.SelStart(), 0) << "a command key no menu item has stays the field's";
    field.SetSelStart(3);
    QTest::keyClick(Edit(), Qt::Key_A);
    EXPECT_EQ(chosen, 2) << "a plain key is no command";
    EXPECT_EQ(field.Text(), "onea line");
    // The menu bar is local to this test while the window belongs to the fixture and outlives it,
    // so the window must let go of the bar first.
    window.SetMenuBar(nullptr);
}
