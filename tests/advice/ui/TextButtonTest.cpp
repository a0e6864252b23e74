/*
 * Checks the text button that serves as link and push button: its colours, its underline, how a
 * label sizes it and which mouse releases count as a click. NewButton adds a button to the
 * fixture's window and routes IsPushed to a counter shared by the buttons of one test. Sizes
 * follow from the test's fixed text device, where a character is 10 wide, so "Back" is 40 by 24.
 */
#include "tests/advice/ui/AdviceWindowFixture.h"

#include "platform/rbframework/Canvas.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <tuple>

using advice::TextButton;

namespace {

const Color kBlack(0, 0, 0);
const Color kYellow(255, 255, 0);

class AdviceTextButtonTest : public AdviceWindowTest {
protected:
    TextButton& NewButton()
    {
        // The running number gives each button of the window a name of its own.
        TextButton& button = window->Add<TextButton>("Probe" + std::to_string(++mMade));
        button.SetBounds(100, 100, 60, 20);
        button.SetParentControl(window->Stext());
        button.init(0);
        button.IsPushed = [this](TextButton&) { ++pushes; };
        return button;
    }

    int pushes = 0;

private:
    int mMade = 0;
};

// Renders the widget into an image, so x and y count from the button's own corner, not the
// window's.
Color PixelAt(const TextButton& button, int x, int y)
{
    const QColor pixel = button.Widget()->grab().toImage().pixelColor(x, y);
    return Color(pixel.red(), pixel.green(), pixel.blue());
}

} // namespace

TEST_F(AdviceTextButtonTest, TheLinkTypeChoosesColoursAndUnderline)
{
    // Types 3, 8 and -4 share one colour, while 9 and 99 have their own amid neighbours that are
    // black for both text and highlight. Only 0 and 9 are underlined.
    const std::tuple<std::int32_t, Color, Color, bool> colours[] = {
        {0, Color(10, 128, 255), kYellow, true},   {1, Color(10, 255, 128), kYellow, false},
        {2, Color(255, 255, 255), kYellow, false}, {3, Color(255, 128, 128), kYellow, false},
        {8, Color(255, 128, 128), kYellow, false}, {-4, Color(255, 128, 128), kYellow, false},
        {9, Color(128, 128, 255), kYellow, true},  {99, Color(128, 255, 128), kYellow, false},
        {10, kBlack, kBlack, false},               {98, kBlack, kBlack, false},
        {100, kBlack, kBlack, false},
    };
    for (const auto& [type, text, highlight, underline] : colours) {
        TextButton& button = NewButton();
        button.SetLinkType(type);
        EXPECT_EQ(button.GetTextColor(), text) << type;
        EXPECT_EQ(button.GetHighlightColor(), highlight) << type;
        EXPECT_EQ(button.GetDrawLine(), underline) << type;
    }
    TextButton& button = NewButton();
    button.SetLinkType(0);
    // Type 50 brings no colours of its own, so those of type 0 and the underline stay.
    button.SetLinkType(50);
    EXPECT_EQ(button.GetTextColor(), Color(10, 128, 255));
    EXPECT_TRUE(button.GetDrawLine());
}

TEST_F(AdviceTextButtonTest, TheUnderlineLiesTwoPixelsUnderTheBaselineAcrossTheButton)
{
    TextButton& button = NewButton();
    button.SetLinkType(0);
    button.SetText("Next");
    button.Show();
    // "Next" is 40 wide, so x 1 and 38 lie near both ends of the line. The pixel just above it
    // must still be background.
    const int line = FixedTextDevice::kLineHeight + TextButton::kUnderlineDrop;
    EXPECT_EQ(PixelAt(button, 1, line), Color(10, 128, 255));
    EXPECT_EQ(PixelAt(button, 38, line), Color(10, 128, 255));
    EXPECT_EQ(PixelAt(button, 20, line - 1), button.GetBackgroundColor());
}

TEST_F(AdviceTextButtonTest, ALabelSizesTheButtonAndAnEmptyOneCollapsesIt)
{
    TextButton& button = NewButton();
    // Hidden but enabled, so the checks below show that a label sets the size and leaves both
    // states alone.
    button.SetVisible(false);
    button.SetEnabled(true);
    button.SetFontSize(10);
    button.SetText("Close");
    EXPECT_EQ(button.Width(), 50);
    EXPECT_EQ(button.Height(), 24);
    EXPECT_FALSE(button.Visible());
    EXPECT_TRUE(button.Enabled());

    // Shown first, so that the empty label is what hides it; the button was already enabled.
    button.Show();
    button.SetText("");
    EXPECT_EQ(button.Width(), 0);
    EXPECT_EQ(button.Height(), 0);
    EXPECT_FALSE(button.Visible());
    EXPECT_FALSE(button.Enabled());
}

TEST_F(AdviceTextButtonTest, OnlyAReleaseStrictlyInsideClicks)
{
    TextButton& button = NewButton();
    button.SetText("Back");
    button.Show();
    // The edges count as outside: 0 and 40 across, 0 and 24 down. The last two points lie well
    // beyond them.
    const std::pair<int, int> outside[] = {{0, 5}, {40, 5}, {5, 0}, {5, 24}, {-3, 5}, {90, 30}};
    for (const auto& [x, y] : outside) {
        // A release outside ends the rollover, so the pointer has to enter again for each point.
        button.MouseEnter();
        EXPECT_TRUE(button.IsRollover());
        EXPECT_TRUE(button.MouseDown(x, y));
        button.MouseUp(x, y);
        EXPECT_FALSE(button.IsRollover()) << x << "," << y;
    }
    EXPECT_EQ(pushes, 0);
    // The innermost corners, at 1,1 and 39,23, both click. MouseUp decides by position alone here,
    // with no press before it.
    button.MouseUp(1, 1);
    button.MouseUp(39, 23);
    EXPECT_EQ(pushes, 2);
}

TEST_F(AdviceTextButtonTest, AClickThroughTheWindowSystemRaisesIsPushedOnce)
{
    TextButton& button = NewButton();
    button.SetText("Back");
    button.SetEnabled(true);
    button.Show();
    // Sends a real press and release through Qt, so the button must be shown and enabled, and one
    // click must not be reported twice.
    QTest::mouseClick(button.Widget(), Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_EQ(pushes, 1);
}

TEST_F(AdviceTextButtonTest, TheBackgroundFollowsTheMode)
{
    const std::pair<std::int32_t, Color> backgrounds[] = {
        {0, Color(127, 171, 146)}, {1, Color(70, 70, 70)}, {2, kBlack}, {5, kBlack}};
    for (const auto& [mode, background] : backgrounds) {
        // Set before the button is made, since each new button takes its background from the mode.
        // Modes 0 and 1 have colours of their own; 2 and 5 give black.
        app.mode = mode;
        EXPECT_EQ(NewButton().GetBackgroundColor(), background) << mode;
    }
}
