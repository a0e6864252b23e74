// Both panels of a split script window show the one script, each from its own scroll position and with its own
// selection, while the keys go to the panel the writer works in.
#include "Common/OBElement.h"
#include "Common/OBSPDocument.h"
#include "Common/OBSPText.h"
#include "Common/OBScript.h"
#include "Core/Common/OBClock.h"
#include "Core/Common/OBRangeSpec.h"
#include "Core/Common/OBSharedRangeSpecs.h"
#include "Macintosh/OMDialogClasses.h"
#include "Macintosh/OMSPDocument.h"
#include "Macintosh/OMSPWindow.h"
#include "Macintosh/OMSplitView.h"
#include "Macintosh/OMTextView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/LApplication.h"
#include "platform/MacWindows.h"
#include "platform/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/MemoryPrefs.h"
#include "tests/support/PanePixels.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Splits a window on sixty short paragraphs and reads the result from the pixels of its port.
// Tests name the panels by Active and Inactive, not first and second, so they hold whichever one
// the split leaves active.
class OMSPWindowSplitDrawingTest : public MacEngineFixture {
protected:
    void SetUp() override
    {
        MacEngineFixture::SetUp();
        // The preferences are in place before the document is made and are removed after it has
        // closed.
        InstallMemoryPrefs();
        RegisterDialogClasses();
        OMSPWindow::RegisterClasses();
        mDocument = OMSPDocument::Make(&mApp, {});
        SetScriptParagraphs(Text().Script(), ScriptParagraphList(60, {OBElement::kAction, "A line of action."}));
        // The single pane is put at the start of the script before the split, as the tests expect
        // both panels to begin at the top.
        OMTxeTextPP& pane = Pane(Window().GetSplitView()->GetFirstPanel());
        pane.SetSelection(OBRangeSpec(0), 0);
        pane.ScrollAxisTo(0, true);
        Window().GetSplitView()->ProcessCommand(kSplitHorizontally);
        RunLoop::Instance().RunUntilIdle();
    }
    void TearDown() override
    {
        // Tests that type change the script; clearing the flag leaves Close no changes to ask
        // about.
        mDocument->SetModified(false);
        mDocument->Close();
        // Work left over from closing runs here, while the preferences and the engine still exist.
        RunLoop::Instance().RunUntilIdle();
        RemoveMemoryPrefs();
        MacEngineFixture::TearDown();
    }

    static constexpr CommandT kSplitHorizontally = 50304;
    // Inside the page, around the lines, in the pane.
    static constexpr int kTextLeft = 200;
    static constexpr int kTextRight = 640;

    OMSPWindow& Window() const { return *mDocument->GetSPWindow(); }
    OBSPText& Text() const { return *mDocument->GetSPDocument()->GetSPText(); }
    // The panel must not be null, so the window has to be split before the second one is asked
    // for. A panel that is no text view throws std::bad_cast.
    OMTxeTextPP& Pane(OBView* panel) const { return *dynamic_cast<OMTextView&>(*panel).GetTextPane(); }
    OMTxeTextPP& Active() const { return Pane(Window().GetSplitView()->GetActivePanel()); }
    OMTxeTextPP& Inactive() const
    {
        // Worked out afresh on each call, so it follows a change of the active panel.
        OMSplitView& split = *Window().GetSplitView();
        OBView* first = split.GetFirstPanel();
        return Pane(split.GetActivePanel() == first ? split.GetSecondPanel() : first);
    }

    // Each key drawn before the next, as a writer types.
    void SendKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {}) const
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // Sent to the native window and not to a pane, so the key takes the route of a real one
        // and shows which panel has the focus.
        QApplication::sendEvent(GetWindowWidget(Window().GetMacWindow())->windowHandle(), &press);
        RunLoop::Instance().RunUntilIdle();
    }
    void Type(const std::string& letters) const
    {
        // Qt numbers letter keys by their capitals, so 'r' is sent as Key_R while the text keeps
        // the small letter. Spaces and full stops are unchanged by toUpper.
        for (const char letter : letters)
            SendKey(QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
    }
    // What the window's updates have drawn so far.
    QImage Drawn() const
    {
        return static_cast<Drawing::ImagePort*>(Window().GetPort())->GetImage().convertToFormat(QImage::Format_RGB32);
    }
    QImage DrawnAfresh() const
    {
        // Draws every pane whether or not it needs it. A difference between this and an earlier
        // Drawn() shows a place the updates missed.
        Window().DrawPanes();
        return Drawn();
    }
    // Inside its edge, which the frames of the views around it may draw over.
    static QImage PaneImage(const QImage& window, const OMTxeTextPP& pane)
    {
        const Drawing::Rect frame = pane.CalcPortFrameRect();
        // One pixel goes from each side, so a frame 200 high gives an image 198 high; the heights
        // below subtract the same 2.
        return window.copy(frame.left + 1, frame.top + 1, frame.Width() - 2, frame.Height() - 2);
    }
    // The rows of the pane, top to bottom, that hold dark pixels between the page's edges: the lines of text it shows.
    static std::vector<bool> InkedRows(const QImage& window, const OMTxeTextPP& pane, int height)
    {
        const QImage image = PaneImage(window, pane);
        std::vector<bool> rows(height, false);
        // The height must not exceed that of the trimmed image. A row counts as inked at its first
        // pixel with a grey below 0x60, 96 of 255, and the rest of it is skipped.
        for (int v = 0; v < height; ++v)
            for (int h = kTextLeft; h < kTextRight && !rows[v]; ++h)
                rows[v] = qGray(image.pixel(h, v)) < 0x60;
        return rows;
    }
    static long InkedRowCount(const QImage& window, const OMTxeTextPP& pane)
    {
        const std::vector<bool> rows = InkedRows(window, pane, pane.GetFrame().Height() - 2);
        return std::count(rows.begin(), rows.end(), true);
    }
    // The panels may differ in height, and vectors of different lengths are never equal, so both
    // are read down to the shorter.
    int CommonHeight() const { return std::min(Active().GetFrame().Height(), Inactive().GetFrame().Height()) - 2; }

    LApplication mApp;
    OMSPDocument* mDocument = nullptr;
    OBHandClock mClock;
    // Declared after mClock, which it refers to, so it is destroyed first.
    StClockSubstitute mClockSubstitute{mClock};
};

TEST_F(OMSPWindowSplitDrawingTest, BothPanelsShowTheLinesOfTheScript)
{
    ASSERT_TRUE(Window().GetSplitView()->IsSplit());
    // A braced list is evaluated left to right, so the image left by the updates is taken before
    // the window is drawn whole.
    for (const QImage& image : {Drawn(), DrawnAfresh()}) {
        EXPECT_GT(InkedRowCount(image, Active()), 40);
        EXPECT_EQ(InkedRows(image, Inactive(), CommonHeight()), InkedRows(image, Active(), CommonHeight()))
            << "both show the script from its top";
    }
}

TEST_F(OMSPWindowSplitDrawingTest, TypingInOnePanelRedrawsTheOtherWhereTheScriptChanged)
{
    // The other panel still shows the top of the script, so text typed at the start falls within
    // its view.
    Active().SetSelection(OBRangeSpec(0), 1);
    RunLoop::Instance().RunUntilIdle();
    const std::vector<bool> before = InkedRows(Drawn(), Inactive(), CommonHeight());
    Type("Rain beats on the windows of the old house as the wind howls. ");
    const QImage drawn = Drawn();
    EXPECT_NE(InkedRows(drawn, Inactive(), CommonHeight()), before);
    // The other pane, as the updates left it, has to match a full redraw; lines it failed to
    // redraw would differ.
    EXPECT_TRUE(PaneImage(drawn, Inactive()) == PaneImage(DrawnAfresh(), Inactive()));
}

TEST_F(OMSPWindowSplitDrawingTest, EachPanelScrollsAloneAndDrawsFromItsOwnPosition)
{
    // Two blank panes would also compare equal, so there must be text before the comparisons below
    // mean anything.
    ASSERT_GT(InkedRowCount(Drawn(), Inactive()), 40);
    const QImage inactiveBefore = PaneImage(Drawn(), Inactive());
    const QImage activeBefore = PaneImage(Drawn(), Active());
    Active().ScrollAxisTo(300, true);
    RunLoop::Instance().RunUntilIdle();
    EXPECT_TRUE(PaneImage(Drawn(), Inactive()) == inactiveBefore);
    EXPECT_FALSE(PaneImage(Drawn(), Active()) == activeBefore);
    // Drawn whole again, the other panel still shows the top of the script.
    EXPECT_TRUE(PaneImage(DrawnAfresh(), Inactive()) == inactiveBefore);
    EXPECT_EQ(Active().ScrollOrigin().mY, 300);
    EXPECT_EQ(Inactive().ScrollOrigin().mY, 0);
}

TEST_F(OMSPWindowSplitDrawingTest, DrawingTheOtherPanelLeavesTheKeysSelectionAndCaretWithTheActiveOne)
{
    const std::int32_t caret = 40;
    // The two carets stand at different places, 5 and 40, so a mix-up between the panels would
    // show.
    Inactive().SetSelection(OBRangeSpec(5), 0);
    Active().SetSelection(OBRangeSpec(caret), 1);
    Text().ShowCaret();
    ASSERT_TRUE(Text().IsCaretVisible());
    const QImage drawn = DrawnAfresh();
    EXPECT_GT(InkedRowCount(drawn, Inactive()), 40);
    EXPECT_TRUE(Text().IsCaretVisible());
    // Looks in the caret's own column, as the flag alone does not prove that the caret was drawn.
    EXPECT_GT(PanePixelsIn(drawn, Active(), qRgb(0, 0, 0), CaretColumn(Text().CaretRect(caret))), 0);

    // A selection extended backward keeps its anchor at its end.
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    // Redrawn in the middle of the extension, at 38 to 40. If drawing the other panel lost the
    // anchor at 40, the next key could move that end and give 38 to 39, where 37 to 40 is right.
    DrawnAfresh();
    SendKey(Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_EQ(Active().GetSelectionPair(), OBGenericRange<int>(caret - 3, caret));

    Type("Z");
    // Z replaces the three selected characters from 37 to 40, so it stands at 37 and the caret
    // follows at 38. The other panel's caret at 5 lies before the change and stays.
    EXPECT_EQ(Text().GetText(OBRangeSpec(caret - 3, caret - 2), false, false), "Z");
    EXPECT_EQ(Active().GetSelectionPair(), OBGenericRange<int>(caret - 2, caret - 2));
    EXPECT_EQ(Inactive().GetSelectionPair(), OBGenericRange<int>(5, 5));
}

} // namespace
