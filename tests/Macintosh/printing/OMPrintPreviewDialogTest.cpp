/*
 * Starts the application with a script of many pages, opens its print preview from the window's
 * File menu, and checks that the page shown, the page field and the scroll bar stay in step. A
 * test first sets the text, selection or layout it needs, then calls OpenPreview, sends Qt events
 * to the window or its widgets, and reads the panes back. The pane and the scroll bar count pages
 * from 0, while the field shows labels, so index 3 reads "4" in an unlocked script. Questions and
 * beeps go to a scripted responder in place of a user. Two of the tests also read the window's
 * pixels.
 */
#include "Macintosh/printing/OMPrintPreviewDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/script-text/pagination/OBLockedPageMgr.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/prefs/OBFilePreference.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "Macintosh/documents/OMRTDocument.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/printing/PrintPreviewPane.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LRadioGroupView.h"
#include "platform/framework/LScrollBar.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/Common/ScriptParagraphs.h"
#include "tests/Core/Common/TemporaryFolder.h"
#include "tests/Macintosh/WindowImages.h"
#include "tests/support/CommandEnabled.h"
#include "tests/support/ScriptedResponder.h"
#include "tests/support/WindowMenuItem.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;
using Dialog = OMPrintPreviewDialog;

// Makes two members of the base class public, so that the fixture can start the program step by
// step.
class PreviewProgramApp : public OMOmbrelApp {
public:
    using OMOmbrelApp::Initialize;
    using OMOmbrelApp::MakeMenuBar;
};

// The program as it starts, with a script of many pages in front, previewed through the File menu.
class OMPrintPreviewDialogTest : public testing::Test {
protected:
    OMPrintPreviewDialogTest()
    {
        // The members, mApp among them, are built before this body runs. The old preferences
        // factory goes before the new one is made, and the new one is not kept here: the
        // destructor finds it again through Instance().
        delete OBPreferencesFactory::Instance();
        new OBFilePreferencesFactory("ombrel");
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
        // The document is held by a plain pointer and ends by being closed, either by a test or by
        // the destructor's walk over the open documents.
        mScript = OMSPDocument::Make(&mApp, {});
        WriteScenes(90);
    }
    ~OMPrintPreviewDialogTest() override
    {
        // A closed document leaves the list, so the loop runs over a copy.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        // The loop runs once more in the quitting state, so that work still waiting is done while
        // the preferences factory and the application exist.
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
        delete OBPreferencesFactory::Instance();
    }

    OBSPText& Text() const { return *mScript->GetSPDocument()->GetSPText(); }
    // Replaces the script with four paragraphs a scene, numbered from 1, and puts the selection at
    // the very start. The preview opens at the selection's page, so it begins at page 0 unless a
    // test moves the selection afterwards.
    void WriteScenes(int scenes)
    {
        ScriptParagraphList paragraphs;
        for (int scene = 1; scene <= scenes; ++scene) {
            paragraphs.push_back({OBElement::kSceneHeading, "INT. HOUSE " + std::to_string(scene) + " - NIGHT"});
            paragraphs.push_back({OBElement::kAction, "The rain keeps falling on the old house, and the wind "
                                                      "rattles every window of the kitchen while Mary waits."});
            paragraphs.push_back({OBElement::kCharacter, "MARY"});
            paragraphs.push_back({OBElement::kDialogue, "Where were you all night? I kept the light on."});
        }
        SetScriptParagraphs(mScript->GetSPDocument()->GetScript(), paragraphs);
        Text().SetSelection(OBRangeSpec(0), 0);
    }
    // Through the script window's File menu, as a user opens it.
    Dialog& OpenPreview()
    {
        // The menu item must be enabled as well as present. After the trigger the loop runs until
        // idle, and the dialog is then taken from the document, which is where a test can reach it
        // again.
        QAction* item = WindowMenuItem(ScriptWidget(), "File", "Print Preview…");
        EXPECT_TRUE(item && item->isEnabled());
        if (item)
            item->trigger();
        mApp.RunUntilIdle();
        EXPECT_NE(mScript->GetPrintPreview(), nullptr);
        return *mScript->GetPrintPreview();
    }
    QWidget* ScriptWidget() const { return GetWindowWidget(mScript->GetOMWindow()->GetMacWindow()); }
    static QWidget* Widget(Dialog& dialog) { return GetWindowWidget(dialog.GetMacWindow()); }
    template <class T>
    static T& PaneOf(Dialog& dialog, PaneIDT paneID)
    {
        // The cast to a reference throws if the pane is of another type, so a wrong ID ends the
        // test instead of passing a wrong control on.
        return dynamic_cast<T&>(*dialog.FindPaneByID(paneID));
    }
    static PrintPreviewPane& Preview(Dialog& dialog) { return PaneOf<PrintPreviewPane>(dialog, Dialog::kPreviewPaneID); }
    static std::string Field(Dialog& dialog) { return PaneOf<LEditText>(dialog, Dialog::kPageFieldID).GetDescriptor(); }
    static int ScrollValue(Dialog& dialog) { return PaneOf<LScrollBar>(dialog, Dialog::kScrollBarID).GetValue(); }
    static QAbstractButton* Button(Dialog& dialog, PaneIDT paneID)
    {
        // The cast to the Qt button is not checked, so use this for IDs of buttons alone.
        return static_cast<QAbstractButton*>(PaneOf<LControlPane>(dialog, paneID).GetWidget());
    }
    void PressKey(Dialog& dialog, int key)
    {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        // The key goes to the window's handle, not to a chosen widget, so it takes Qt's own way to
        // whatever has the focus. sendEvent returns after delivery, so the event can live on the
        // stack.
        QApplication::sendEvent(Widget(dialog)->windowHandle(), &press);
        mApp.RunUntilIdle();
    }
    // Typed into the page field by the keyboard.
    void TypeLabel(Dialog& dialog, const std::string& letters)
    {
        auto* field = static_cast<QLineEdit*>(PaneOf<LEditText>(dialog, Dialog::kPageFieldID).GetWidget());
        for (const char letter : letters) {
            // The key code is that of the capital letter while the text keeps the case given, as
            // from a keyboard: "a" arrives as key A with the text "a". Letters go in at the
            // cursor, so select the old label first if it is to be replaced.
            QKeyEvent press(QEvent::KeyPress, QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
            QApplication::sendEvent(field, &press);
        }
        mApp.RunUntilIdle();
    }

    TemporaryFolder mFolder;
    // Stands before mApp, so it is in place when the application is built and is destroyed after
    // it.
    ScriptedResponder mUser;
    PreviewProgramApp mApp;
    OMSPDocument* mScript = nullptr;
};

TEST_F(OMPrintPreviewDialogTest, TheMenuOpensTwoPagesFromTheSelectionsPageInAWindowFillingTheScreen)
{
    // Page index 3 is the fourth page, hence the label "4" and the scroll value 3 expected below.
    Text().SetSelection(OBRangeSpec(Text().GetPageRange(3).mStart), 0);
    Dialog& dialog = OpenPreview();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(dialog.GetTitle(), "Print Preview");
    EXPECT_EQ(Button(dialog, Dialog::kPrintID)->text(), QString("Print…"));
    // The offscreen platform may shift a window by its frame; its size is the screen's.
    EXPECT_EQ(dialog.GetStructureBounds().mDimension, dialog.GetScreenBounds().mDimension);
    EXPECT_TRUE(Preview(dialog).IsTwoPages());
    EXPECT_EQ(PaneOf<LRadioGroupView>(dialog, Dialog::kPagesGroupID).GetCurrentRadioID(), Dialog::kTwoPagesID);
    EXPECT_EQ(Preview(dialog).GetPage(), 3);
    EXPECT_EQ(Field(dialog), "4");
    EXPECT_EQ(ScrollValue(dialog), 3);
    // The bar runs from 0 to the last page's index, one less than the number of pages.
    EXPECT_EQ(PaneOf<LScrollBar>(dialog, Dialog::kScrollBarID).GetMaxValue(), Text().PageCount(true) - 1);

    // Only About, Close and Print while the preview is in front.
    EXPECT_TRUE(IsCommandEnabled(dialog, 1));
    EXPECT_TRUE(IsCommandEnabled(dialog, 4));
    EXPECT_TRUE(IsCommandEnabled(dialog, 9));
    EXPECT_FALSE(IsCommandEnabled(dialog, 5));
    EXPECT_FALSE(IsCommandEnabled(dialog, 1005));
}

TEST_F(OMPrintPreviewDialogTest, ArrowsAndTheScrollBarTurnTwoPagesInTwoPageModeAndOneInOnePageMode)
{
    Dialog& dialog = OpenPreview();
    ASSERT_EQ(Preview(dialog).GetPage(), 0);
    // Two pages a step: 0, 2, 4. The three keys back then give 2, 0 and 0 again.
    PressKey(dialog, Qt::Key_Down);
    EXPECT_EQ(Preview(dialog).GetPage(), 2);
    EXPECT_EQ(Field(dialog), "3");
    EXPECT_EQ(ScrollValue(dialog), 2);
    PressKey(dialog, Qt::Key_PageDown);
    EXPECT_EQ(Preview(dialog).GetPage(), 4);
    PressKey(dialog, Qt::Key_PageUp);
    PressKey(dialog, Qt::Key_Up);
    PressKey(dialog, Qt::Key_Up);
    EXPECT_EQ(Preview(dialog).GetPage(), 0) << "no page before the first";

    // Leaving two-page mode keeps the page, still 0, and from here a step is one page.
    Button(dialog, Dialog::kOnePageID)->click();
    EXPECT_FALSE(Preview(dialog).IsTwoPages());
    EXPECT_EQ(Button(dialog, Dialog::kTwoPagesID)->isChecked(), false);
    PressKey(dialog, Qt::Key_Down);
    EXPECT_EQ(Preview(dialog).GetPage(), 1);
    EXPECT_EQ(Field(dialog), "2");

    auto* bar = static_cast<QScrollBar*>(PaneOf<LScrollBar>(dialog, Dialog::kScrollBarID).GetWidget());
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(Preview(dialog).GetPage(), 2);
    // SliderMove makes the bar take the slider's position as its value, as a drag does.
    bar->setSliderPosition(6);
    bar->triggerAction(QAbstractSlider::SliderMove);
    EXPECT_EQ(Preview(dialog).GetPage(), 6);
    EXPECT_EQ(Field(dialog), "7");

    Button(dialog, Dialog::kTwoPagesID)->click();
    // Two pages are shown again from index 6, so one step back lands on 4.
    bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
    EXPECT_EQ(Preview(dialog).GetPage(), 4);
}

TEST_F(OMPrintPreviewDialogTest, HomeAndEndShowTheFirstAndTheLastPage)
{
    Dialog& dialog = OpenPreview();
    const std::int32_t last = Text().PageCount(true) - 1;
    // With more than three pages, End is a real jump and not what a single step of two would
    // reach.
    ASSERT_GT(last, 2);
    PressKey(dialog, Qt::Key_End);
    EXPECT_EQ(Preview(dialog).GetPage(), last);
    EXPECT_EQ(ScrollValue(dialog), last);
    EXPECT_EQ(Field(dialog), std::to_string(last + 1));
    // End puts the last page itself first, even with two pages shown, and a step forward from
    // there goes nowhere.
    PressKey(dialog, Qt::Key_Down);
    EXPECT_EQ(Preview(dialog).GetPage(), last);
    PressKey(dialog, Qt::Key_Home);
    EXPECT_EQ(Preview(dialog).GetPage(), 0);
    EXPECT_EQ(ScrollValue(dialog), 0);
    EXPECT_EQ(Field(dialog), "1");
}

TEST_F(OMPrintPreviewDialogTest, ATypedLabelShowsItsLockedPageWhileAnUnknownOneBeepsAndPutsTheLabelBack)
{
    ASSERT_GT(Text().PageCount(true), 13);
    OBLockedPageMgr& locked = Text().Data().Data().mLockedPageMgr;
    // With the pages locked, the 300 words (1500 characters) put into index 11, labelled 12,
    // cannot push the later labels on. The overflow gets a page labelled "12A" at index 12, so
    // from there on a label no longer equals its index plus one.
    locked.LockPages();
    std::string added;
    for (int word = 0; word < 300; ++word)
        added += "more ";
    Text().InsertText(added, OBRangeSpec(Text().GetPageRange(11).mStart + 20), false, false);
    const std::int32_t page12A = Text().PageIndexFromLabel("12A");
    ASSERT_EQ(page12A, 12);

    Dialog& dialog = OpenPreview();
    auto* field = static_cast<QLineEdit*>(PaneOf<LEditText>(dialog, Dialog::kPageFieldID).GetWidget());
    // Selecting the old label makes the typed letters replace it instead of adding to it.
    field->selectAll();
    TypeLabel(dialog, "12a");
    EXPECT_EQ(Preview(dialog).GetPage(), page12A);
    EXPECT_EQ(Field(dialog), "12a") << "the field keeps what was typed";
    EXPECT_EQ(ScrollValue(dialog), page12A);
    EXPECT_EQ(mUser.Beeps(), 0);

    // Added to what is there, this makes "12az", which names no page. The page stays, and the
    // field gets the label as the script writes it, "12A", not the "12a" typed earlier.
    TypeLabel(dialog, "z");
    EXPECT_EQ(mUser.Beeps(), 1);
    EXPECT_EQ(Preview(dialog).GetPage(), page12A);
    EXPECT_EQ(Field(dialog), "12A");

    // An emptied field changes nothing.
    field->selectAll();
    // With all of the field selected, one backspace empties it. The beep count stays at the one
    // from before.
    QKeyEvent erase(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier, "\b");
    QApplication::sendEvent(field, &erase);
    EXPECT_EQ(Field(dialog), "");
    EXPECT_EQ(Preview(dialog).GetPage(), page12A);
    EXPECT_EQ(mUser.Beeps(), 1);
}

TEST_F(OMPrintPreviewDialogTest, PrintClosesThePreviewAndPrintsTheScript)
{
    // Layout starts off, so the last check can tell that printing out of the preview restores it.
    Text().TurnPageLayoutOff();
    Dialog& dialog = OpenPreview();
    const QString pdf = QString::fromStdString(mFolder.Path() + "Printed.pdf");
    OBAnswer toFile;
    toFile.mChoice = OBAnswer::kOK;
    toFile.mPrint.mOutputFile = pdf.toStdString();
    OBPrintOptions::SetRunFormatAssistant(false);
    // Queued before the click, which puts the print question while it is handled.
    mUser.Then(Kind::Print, toFile);
    Button(dialog, Dialog::kPrintID)->click();
    mApp.RunUntilIdle();
    EXPECT_EQ(mUser.LastAsked().mKind, Kind::Print);
    EXPECT_TRUE(QFile::exists(pdf));
    // The dialog object can still be asked after it has closed; closing hides it without making
    // the reference invalid at once.
    EXPECT_FALSE(dialog.IsVisible());
    EXPECT_FALSE(Text().IsPageLayoutOn());
}

TEST_F(OMPrintPreviewDialogTest, ClosingGivesTheTextBackTheLayoutItHad)
{
    // Both starting states are tried, because the preview itself turns page layout on and a single
    // state could match by chance. Each pass opens a preview of its own.
    for (const bool wasPageLayout : {false, true}) {
        if (wasPageLayout)
            Text().ShowPageView();
        else
            Text().TurnPageLayoutOff();
        Dialog& dialog = OpenPreview();
        EXPECT_TRUE(Text().IsPageLayoutOn());
        PressKey(dialog, Qt::Key_Escape);
        EXPECT_FALSE(dialog.IsVisible());
        EXPECT_FALSE(dialog.IsOnDuty()) << "the keys go back to the script";
        EXPECT_EQ(Text().IsPageLayoutOn(), wasPageLayout);
    }
}

TEST_F(OMPrintPreviewDialogTest, AScriptClosedWithItsPreviewOpenTakesThePreviewWithIt)
{
    Text().TurnPageLayoutOff();
    OpenPreview();
    mScript->DoClose();
    // The document is not to be used after DoClose, so the pointer is cleared. The list found
    // empty below also means that the destructor has nothing left to close.
    mScript = nullptr;
    mApp.RunUntilIdle();
    EXPECT_TRUE(OBDocument::GetDocumentList().empty());
}

// The page shown alone: its frame found in the window as shown, the backdrop around it and the holes inside it.
TEST_F(OMPrintPreviewDialogTest, AGrabShowsAWhitePageFramedInBlackOnTheGreyBackdropWithItsThreeHoles)
{
    Dialog& dialog = OpenPreview();
    Button(dialog, Dialog::kOnePageID)->click();
    mApp.RunUntilIdle();
    const QImage shown = Widget(dialog)->grab().toImage();
    const Drawing::Rect pane = Preview(dialog).CalcPortFrameRect();
    const QRgb grey = qRgb(0x80, 0x80, 0x80);
    const QRgb black = qRgb(0, 0, 0);
    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);

    const int middle = (pane.top + pane.bottom) / 2;
    // The walk goes right from the pane's edge at half height until the grey ends, which is the
    // frame's left line; then up that line to the top corner; then along the top line. The corner
    // and the width come from the picture itself, so no page position is assumed.
    int left = pane.left + 1;
    while (left < pane.right && shown.pixel(left, middle) == grey)
        ++left;
    // A gap of more than ten pixels shows that the walk crossed real backdrop and did not stop at
    // the pane's own border.
    ASSERT_GT(left, pane.left + 10) << "the backdrop lies left of the page";
    ASSERT_EQ(shown.pixel(left, middle), black);
    int top = middle;
    while (top > pane.top && shown.pixel(left, top - 1) == black)
        --top;
    int right = left + 1;
    while (right < pane.right && shown.pixel(right, top) == black)
        ++right;
    const int width = right - left;
    // The page is 612 by 792 points, 8.5 by 11 inches: a frame 306 pixels wide should be 396 high.
    const int height = width * 792 / 612;
    EXPECT_EQ(shown.pixel(left - 1, middle), grey);
    EXPECT_EQ(shown.pixel(left + width / 2, top - 1), grey);
    EXPECT_EQ(shown.pixel(left + 1, top + 1), white);
    // The shadow along the right edge, a column beyond the frame.
    EXPECT_EQ(shown.pixel(right, middle), black);

    // Each hole's middle shows the backdrop's grey; darker edges remain around it.
    const int holeX = left + width * 27 / 612;
    for (const double inches : {1.125, 5.5, 9.875}) {
        // Inches from the top, scaled to the page drawn: at a height of 396 pixels, 1.125 inches
        // is 40.5, cut to 40.
        const int holeY = top + static_cast<int>(height * inches / 11);
        EXPECT_EQ(shown.pixel(holeX, holeY), grey) << inches;
        int darker = 0;
        for (int y = holeY - 8; y <= holeY + 8; ++y)
            for (int x = holeX - 8; x <= holeX + 8; ++x)
                darker += qGray(shown.pixel(x, y)) < 0x60;
        EXPECT_GT(darker, 0) << inches;
    }
    // The text is drawn on the page.
    int ink = 0;
    // Starting a quarter of the way across leaves out the holes, and the margin of two pixels
    // leaves out the frame, so what is counted is text.
    for (int y = top + 2; y < top + height - 2; ++y)
        for (int x = left + width / 4; x < right - 2; ++x)
            ink += qGray(shown.pixel(x, y)) < 0x80;
    EXPECT_GT(ink, 100);
}

// The place of a second page past the last one shows the backdrop, and the window first shows what it draws afresh.
TEST_F(OMPrintPreviewDialogTest, TwoPagesOfAOnePageScriptShowTheBackdropBesideIt)
{
    // Replaces the fixture's long script by one that fits on a single page.
    WriteScenes(1);
    Dialog& dialog = OpenPreview();
    ASSERT_TRUE(Preview(dialog).IsTwoPages());
    ASSERT_EQ(Preview(dialog).PageCount(), 1);
    const QImage shown = WindowShownImage(dialog);
    const Drawing::Rect pane = Preview(dialog).CalcPortFrameRect();
    const int middle = (pane.top + pane.bottom) / 2;
    // The second page would stand in the right half, so three quarters across is near its middle,
    // and the other point lies close to the pane's right edge.
    for (const int x : {pane.left + (pane.right - pane.left) * 3 / 4, pane.right - 20})
        EXPECT_EQ(shown.pixel(x, middle), qRgb(0x80, 0x80, 0x80)) << x;
    EXPECT_TRUE(ShowsItsPanesAsDrawnAfresh(dialog, "opening"));
}

TEST_F(OMPrintPreviewDialogTest, ATextDocumentIsPreviewedThroughItsFileMenuToo)
{
    mApp.ObeyCommand(kCmdNewText, nullptr);
    mApp.RunUntilIdle();
    OMRTDocument* text = nullptr;
    // The script is open as well. Its platform document is of another type, so the cast gives null
    // there and the text document is the one kept.
    for (OBDocument* document : OBDocument::GetDocumentList())
        if (auto* found = dynamic_cast<OMRTDocument*>(document->GetPlatformDocument()))
            text = found;
    ASSERT_TRUE(text);
    QAction* item = WindowMenuItem(GetWindowWidget(text->GetOMWindow()->GetMacWindow()), "File", "Print Preview…");
    ASSERT_TRUE(item && item->isEnabled());
    item->trigger();
    mApp.RunUntilIdle();
    ASSERT_TRUE(text->GetPrintPreview());
    Dialog& dialog = *text->GetPrintPreview();
    EXPECT_TRUE(dialog.IsVisible());
    EXPECT_EQ(Field(dialog), "1");

    // A number past the last page is no page of the text.
    static_cast<QLineEdit*>(PaneOf<LEditText>(dialog, Dialog::kPageFieldID).GetWidget())->selectAll();
    TypeLabel(dialog, "9");
    EXPECT_EQ(mUser.Beeps(), 1);
    EXPECT_EQ(Field(dialog), "1");
}

} // namespace
