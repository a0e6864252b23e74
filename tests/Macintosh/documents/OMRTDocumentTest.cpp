/*
 * Drives a text document through the running program and checks what its writer meets: the page
 * and zoom indicators, page setup, printing, saving and closing. The fixture starts the program
 * and asks it for a new text document; a test then sends keys to the window, obeys commands or
 * triggers menu items, and lets the program idle until the effects have settled. Answers to
 * dialogs are queued on the responder before the action that asks, and the question put is read
 * back from it afterwards. PDF output is judged by the external tools pdfinfo and pdftotext, so
 * those tests need both installed.
 */
#include "Macintosh/documents/OMRTDocument.h"

#include "Common/rich-text/OBRTDocument.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "tests/Macintosh/MenusApp.h"
#include "Macintosh/sheets-dialogs/OMPageLayoutSheet.h"
#include "Macintosh/documents/OMSinglePanelWindow.h"
#include "Macintosh/documents/OMTextView.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"
#include "tests/support/ProbingResponder.h"
#include "tests/support/WindowMenuItem.h"

#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Kind = OBQuestion::Kind;

// The program as it starts, with a new text document in front.
class OMRTDocumentTest : public testing::Test {
protected:
    // The idle run after Initialize lets start-up work finish before the new text is asked for,
    // and the one after the command lets its window open. When no text document results, mDocument
    // stays null, which is why the tests begin by asserting it.
    OMRTDocumentTest()
    {
        mApp.MakeMenuBar();
        mApp.Initialize();
        mApp.RunUntilIdle();
        mApp.ObeyCommand(kCmdNewText, nullptr);
        mApp.RunUntilIdle();
        mDocument = FrontTextDocument();
    }
    ~OMRTDocumentTest() override
    {
        // The list is copied, because a closing document leaves the program's list and would
        // disturb a loop over it.
        const std::vector<OBDocument*> open = OBDocument::GetDocumentList();
        for (OBDocument* document : open)
            document->Close();
        mApp.SetState(LApplication::ProgramState::Quitting);
        RunLoop::Instance().RunUntilIdle();
    }

    // Takes the first text document in list order; window order is not looked at. A cast of null
    // gives null, so documents of other kinds fall through both casts and are passed over. Null
    // means that no text document is open, and tests use this to see that a window has closed.
    static OMRTDocument* FrontTextDocument()
    {
        for (OBDocument* document : OBDocument::GetDocumentList())
            if (auto* text = dynamic_cast<OMRTDocument*>(dynamic_cast<OMDocument*>(document->GetPlatformDocument())))
                return text;
        return nullptr;
    }
    // Goes through mDocument at each call, so mDocument must be an open document. After a test has
    // closed it, this and Press may be used again only once mDocument has been set anew.
    QWidget* Window() const { return GetWindowWidget(mDocument->GetOMWindow()->GetMacWindow()); }
    void Press(int key, Qt::KeyboardModifiers modifiers, const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
        // The event goes to the native window and not to a chosen widget, so it finds its receiver
        // as a real key would. sendEvent delivers before it returns and takes no ownership, which
        // lets the event live on the stack. Only the press is sent, with no release.
        QApplication::sendEvent(Window()->windowHandle(), &press);
        mApp.RunUntilIdle();
    }
    // Qt's key codes for letters are those of the capitals, so 'o' goes out as the key 'O' with
    // the text "o". A capital is sent without the Shift modifier; its case is carried by the text
    // alone.
    void Type(const std::string& letters)
    {
        for (const char letter : letters)
            Press(QChar(letter).toUpper().unicode(), Qt::NoModifier, QString(QChar(letter)));
    }
    static QAction* FileItem(QWidget* window, const QString& text) { return WindowMenuItem(window, "File", text); }
    // The area the text is laid out in. Tests set it against Page(), which is worked out from the
    // document's print settings, to see that the layout has followed them.
    OBGenericRect<int> Frame() const { return mDocument->GetRTDocument()->Text().PageAreaBounds(); }
    OBGenericRect<int> Page() const
    {
        return OBPrintAreaInfo().GetPageRect(mDocument->GetRTDocument()->GetPrintSpec());
    }
    // Asks the document itself, not the chain of commanders. The flag starts false, so a command
    // the document leaves unanswered counts as disabled.
    bool IsEnabled(CommandT command)
    {
        bool enabled = false;
        bool usesMark = false;
        UInt16 mark = 0;
        std::string name;
        mDocument->FindCommandStatus(command, enabled, usesMark, mark, name);
        return enabled;
    }
    // The paper is given upright and the turn is told by the flag alone: landscape letter is 612
    // by 792 with true, not 792 by 612.
    static OBAnswer PageSetup(const OBGenericDimension<double>& paper, bool landscape)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPageSetup = {"", paper, landscape};
        return answer;
    }
    static OBAnswer Chosen(const QString& path)
    {
        OBAnswer answer;
        answer.mChoice = OBAnswer::kOK;
        answer.mPaths = {path.toStdString()};
        return answer;
    }

    // Members are built in this order, before the constructor's body runs, so the responder is
    // there when the program starts. It is also destroyed after the program.
    ProbingResponder mUser;
    MenusApp mApp;
    OMRTDocument* mDocument = nullptr;
    QTemporaryDir mFolder;
};

TEST_F(OMRTDocumentTest, ThePageIndicatorFollowsTheCaretsPageAndTheLastPageAsTheWriterTypes)
{
    ASSERT_TRUE(mDocument);
    OMTextView& view = *mDocument->GetRTWindow()->GetTextView();
    const auto& indicator = dynamic_cast<const LBevelButton&>(*view.FindPaneByID(OMTextView::kPageButtonID));
    EXPECT_EQ(indicator.GetDescriptor(), "1 of 1");
    // Enough empty paragraphs to run past the first page; the assertion on the page count below
    // catches a layout in which they would not.
    for (int line = 0; line < 120; ++line)
        Press(Qt::Key_Return, Qt::NoModifier, "\r");
    OBRTText& text = mDocument->GetRTDocument()->Text();
    const std::string last = std::to_string(text.PageCount(true));
    ASSERT_NE(last, "1");
    // The caret stands after the last return, so both numbers are the last page: with three pages
    // the indicator reads "3 of 3".
    EXPECT_EQ(indicator.GetDescriptor(), last + " of " + last);

    // Scrolled away from the caret, the target pane's indicator reads the middle of what shows.
    OMTxeTextPP& pane = *mDocument->GetRTWindow()->GetTextPane();
    // Scrolling moves the view to the top but leaves the caret on the last page, so the two ways
    // of choosing the page now give different numbers.
    pane.ScrollAxisTo(0, true);
    EXPECT_EQ(indicator.GetDescriptor(), "1 of " + last);
    // Another pane's indicator reads its caret.
    LCommander::SwitchTarget(mDocument->GetRTWindow());
    view.UpdateControls();
    EXPECT_EQ(indicator.GetDescriptor(), last + " of " + last);
}

TEST_F(OMRTDocumentTest, ChoosingAZoomFromThePopUpZoomsTheTextAndTheMenuAndPopUpFollow)
{
    ASSERT_TRUE(mDocument);
    OMTextView& view = *mDocument->GetRTWindow()->GetTextView();
    auto& zoom = dynamic_cast<LBevelButton&>(*view.FindPaneByID(OMTextView::kZoomButtonID));
    EXPECT_EQ(zoom.GetDescriptor(), "100%");
    // Below the window's menu bar, at its place in the content.
    EXPECT_EQ(zoom.GetWidget()->geometry().top(),
              zoom.CalcPortFrameRect().top + GetWindowContentTop(mDocument->GetRTWindow()->GetMacWindow()));
    // The message carries a pointer to the chosen item's number, so the number needs a variable
    // that outlives the call.
    SInt32 item = 5;
    view.ListenToMessage(OMTextView::kZoomMenuID, &item);
    mApp.RunUntilIdle();
    // The text's scale is not the percentage on the label: 150% is held here as 1571 thousandths,
    // not 1500.
    EXPECT_EQ(mDocument->GetRTDocument()->Text().ScaleThousandths(), 1571);
    EXPECT_EQ(zoom.GetDescriptor(), "150%");
    EXPECT_EQ(zoom.GetCurrentMenuItem(), 5);
}

TEST_F(OMRTDocumentTest, PageSetupTurnsThePaperAndFramesTheTextByTheNewPage)
{
    ASSERT_TRUE(mDocument);
    EXPECT_TRUE(IsEnabled(kCmdPageSetup));
    const OBGenericRect<int> upright = Frame();
    const OBGenericDimension<double> letter(612, 792);
    EXPECT_EQ(upright.mDimension, Page().mDimension);

    // The answer has to be queued first, because the command puts its question before it returns.
    mUser.Then(Kind::PageSetup, PageSetup(letter, true));
    EXPECT_TRUE(mDocument->ObeyCommand(kCmdPageSetup, nullptr));
    // The question holds the settings as they stood when it was asked, so the first one still
    // shows upright letter paper although the answer turned it.
    EXPECT_EQ(mUser.LastAsked().mPageSetup.mPaperSize, letter);
    EXPECT_FALSE(mUser.LastAsked().mPageSetup.mLandscape);
    EXPECT_EQ(Frame().mDimension, Page().mDimension);
    EXPECT_GT(Frame().mDimension.mWidth, Frame().mDimension.mHeight);
    EXPECT_TRUE(mDocument->IsModified());

    // Back to portrait, the text is framed as it was.
    mUser.Then(Kind::PageSetup, PageSetup(letter, false));
    mDocument->ObeyCommand(kCmdPageSetup, nullptr);
    // The second question offers landscape, which shows that the first answer was kept by the
    // document and not just applied to the layout.
    EXPECT_TRUE(mUser.LastAsked().mPageSetup.mLandscape);
    EXPECT_EQ(Frame().mDimension, upright.mDimension);
}

TEST_F(OMRTDocumentTest, PageLayoutKeepsThePaperThePageSetupChose)
{
    ASSERT_TRUE(mDocument);
    mUser.Then(Kind::PageSetup, PageSetup({612, 792}, true));
    mDocument->ObeyCommand(kCmdPageSetup, nullptr);
    ASSERT_GT(Frame().mDimension.mWidth, Frame().mDimension.mHeight);

    ASSERT_TRUE(mDocument->ObeyCommand(kCmdPageLayout, nullptr));
    ASSERT_TRUE(mDocument->GetPageLayoutSheet());
    // Accepts the sheet with nothing edited in it, as its OK button would. The sheet must then
    // write back the turned page it was opened with; an upright default would make the frame
    // taller than wide again.
    mDocument->GetPageLayoutSheet()->ListenToMessage(msg_OK, nullptr);
    EXPECT_GT(Frame().mDimension.mWidth, Frame().mDimension.mHeight);
}

TEST_F(OMRTDocumentTest, TheFileMenuPrintsAndSetsThePageUpWhileTheDocumentAsksNothingElse)
{
    ASSERT_TRUE(mDocument);
    // The item texts end in the single ellipsis character. Three full stops would find no item.
    for (const char* text : {"Page Setup…", "Print…", "Save as PDF…"}) {
        QAction* item = FileItem(Window(), text);
        ASSERT_TRUE(item) << text;
        EXPECT_TRUE(item->isEnabled()) << text;
    }
    EXPECT_EQ(FileItem(Window(), "Print…")->shortcut(), QKeySequence("Ctrl+P"));
    mUser.Then(Kind::PageSetup, OBAnswer::kCancel);
    FileItem(Window(), "Page Setup…")->trigger();
    EXPECT_EQ(mUser.LastAsked().mKind, Kind::PageSetup);

    // While the save-changes question is up, the document prints nothing.
    Type("x");
    // Starts true so that the test also fails when the question never comes up and the check
    // inside it never runs.
    bool printsWhileAsking = true;
    mUser.mWhileAsking = [&] {
        printsWhileAsking = IsEnabled(kCmdSaveAsPDF) || IsEnabled(kCmdPrint);
    };
    // Cancelling keeps the document open, so the fixture still has it to close at the end.
    mUser.Then(Kind::SaveChanges, OBAnswer::kCancel);
    mDocument->AttemptClose();
    EXPECT_FALSE(printsWhileAsking);
}

TEST_F(OMRTDocumentTest, AShownWindowsTextTakesTheDisplaySettingsOnlyWhenTheDocumentUsesThem)
{
    ASSERT_TRUE(mDocument);
    OBTxeText& text = mDocument->GetRTDocument()->Text();
    const OBColor grey(30000, 30000, 30000);
    text.SetBackgroundColor(grey);
    // Set to the opposite of the preference, so that a later match can only come from the display
    // settings having been applied.
    text.SetSmartQuotes(!OBAppPrefs::Instance().mSmartQuotes);
    mDocument->ApplyToWindow();
    EXPECT_EQ(text.BackgroundColor(), grey) << "a document keeps its own display";

    // The same call to ApplyToWindow now overwrites the grey and the quotes setting; this flag is
    // the only thing changed between the two calls.
    mDocument->GetRTDocument()->SetUsesDisplayDefaults(true);
    mDocument->ApplyToWindow();
    EXPECT_EQ(text.UsesSmartQuotes(), OBAppPrefs::Instance().mSmartQuotes);
    EXPECT_EQ(text.BackgroundColor(), OBColor::White());
    EXPECT_EQ(text.ForegroundColor(), OBColor::Black());
}

TEST_F(OMRTDocumentTest, ACancelledPageSetupChangesNothing)
{
    ASSERT_TRUE(mDocument);
    const OBGenericRect<int> frame = Frame();
    EXPECT_FALSE(mDocument->IsModified());
    mUser.Then(Kind::PageSetup, OBAnswer::kCancel);
    mDocument->ObeyCommand(kCmdPageSetup, nullptr);
    // Compares the whole rectangle, its position as well as its size.
    EXPECT_EQ(Frame(), frame);
    EXPECT_FALSE(mDocument->IsModified());
    // Asked a second time only to read the question: it still offers upright paper, so the
    // cancelled dialog left nothing behind in the settings.
    mUser.Then(Kind::PageSetup, OBAnswer::kCancel);
    mDocument->ObeyCommand(kCmdPageSetup, nullptr);
    EXPECT_FALSE(mUser.LastAsked().mPageSetup.mLandscape);
}

TEST_F(OMRTDocumentTest, ALandscapeDocumentSavesAsPDFOnLandscapePaperOfTheChosenSize)
{
    ASSERT_TRUE(mDocument);
    Type("Wide");
    const QString pdf = mFolder.filePath("Wide.pdf");
    // Answers are queued in the order of the questions: the page setup first, then the file name
    // for the PDF.
    mUser.Then(Kind::PageSetup, PageSetup({595, 842}, true)).Then(Kind::SaveAs, Chosen(pdf));
    mDocument->ObeyCommand(kCmdPageSetup, nullptr);
    // The page rectangle begins at the left margin, so its width and two equal margins make up the
    // paper. Turned, the paper is 842 wide: with a margin of 18 the rectangle would be 806, and
    // 806 + 36 = 842.
    EXPECT_EQ(Page().mDimension.mWidth + Page().Left() * 2, 842);
    ASSERT_TRUE(IsEnabled(kCmdSaveAsPDF));
    mDocument->ObeyCommand(kCmdSaveAsPDF, nullptr);

    QProcess info;
    // pdfinfo reports the page size in points, width first. When the tool cannot be started the
    // output is empty and the expectation fails.
    info.start("pdfinfo", {pdf});
    info.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("842 x 595 pts")) << pdf.toStdString();
}

TEST_F(OMRTDocumentTest, PrintAsksTheDialogForATextAndPrintsIntoTheChosenFileOnlyWhenAccepted)
{
    ASSERT_TRUE(mDocument);
    Type("Printed");
    const QString pdf = mFolder.filePath("Printed.pdf");
    OBAnswer toFile;
    toFile.mChoice = OBAnswer::kOK;
    // Naming an output file sends the print into that file, so the test needs no printer.
    toFile.mPrint.mOutputFile = pdf.toStdString();
    // One answer for each of the two triggers below: the first print is cancelled and must leave
    // no file, the second is accepted.
    mUser.Then(Kind::Print, OBAnswer::kCancel).Then(Kind::Print, toFile);
    FileItem(Window(), "Print…")->trigger();
    EXPECT_EQ(mUser.LastAsked().mPrint.mDocumentType, "com.ombrel.print.documenttype.text");
    EXPECT_FALSE(QFile::exists(pdf));

    FileItem(Window(), "Print…")->trigger();
    QProcess text;
    // The dash makes pdftotext write to its standard output instead of a text file beside the PDF.
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Printed")) << pdf.toStdString();
}

// The keys a user presses: type, save under a new name, close at once.
TEST_F(OMRTDocumentTest, SavedThroughTheSaveDialogTheWindowClosesWithTheCloseKey)
{
    ASSERT_TRUE(mDocument);
    EXPECT_FALSE(mDocument->IsModified()) << "a new document has no changes to save";
    Type("Notes");
    const QString saved = mFolder.filePath("Notes.obr");
    mUser.Then(Kind::SaveAs, Chosen(saved));
    // The text is the control character a keyboard sends with the key: S is the 19th letter, hence
    // 0x13, and W the 23rd, hence 0x17.
    Press(Qt::Key_S, Qt::ControlModifier, "\x13");
    ASSERT_TRUE(QFile::exists(saved));
    EXPECT_FALSE(mDocument->IsModified());

    Press(Qt::Key_W, Qt::ControlModifier, "\x17");
    // The document is gone from here on, and mDocument must not be used until it is set again
    // below.
    EXPECT_EQ(FrontTextDocument(), nullptr);

    // Opened again, it has no changes either.
    mApp.OpenDocumentSpec(OBFileSpec(saved.toStdString()));
    mApp.RunUntilIdle();
    mDocument = FrontTextDocument();
    ASSERT_TRUE(mDocument);
    EXPECT_EQ(mDocument->GetRTDocument()->Text().GetText(OBDocumentRangeSpec(), false, false), "Notes");
    EXPECT_FALSE(mDocument->IsModified());
    Press(Qt::Key_W, Qt::ControlModifier, "\x17");
    EXPECT_EQ(FrontTextDocument(), nullptr);
}

TEST_F(OMRTDocumentTest, APrintEventOpensTheFileByItsKindPrintsItAndClosesItAgain)
{
    ASSERT_TRUE(mDocument);
    Type("Notes");
    const QString saved = mFolder.filePath("Notes.obr");
    mUser.Then(Kind::SaveAs, Chosen(saved));
    Press(Qt::Key_S, Qt::ControlModifier, "\x13");
    Press(Qt::Key_W, Qt::ControlModifier, "\x17");
    // The file must not be open beforehand, or the print event would not have to open it itself.
    ASSERT_EQ(FrontTextDocument(), nullptr);

    const QString pdf = mFolder.filePath("Notes.pdf");
    OBAnswer toFile;
    toFile.mChoice = OBAnswer::kOK;
    toFile.mPrint.mOutputFile = pdf.toStdString();
    mUser.Then(Kind::Print, toFile);
    AppleEventReply reply;
    // Handling the event only returns the work to be done. The file is opened, printed and closed
    // when that work is called, so the print answer has to be queued by then.
    const AppleEventWork work =
        mApp.HandleAppleEvent({kCoreEventClass, kAEPrintDocuments, {typeText, saved.toStdString()}}, reply);
    ASSERT_TRUE(work);
    work();
    mApp.RunUntilIdle();
    // The document opened for printing must not stay behind once the work is done.
    EXPECT_EQ(FrontTextDocument(), nullptr);
    QProcess text;
    text.start("pdftotext", {pdf, "-"});
    text.waitForFinished();
    EXPECT_TRUE(QString::fromUtf8(text.readAllStandardOutput()).contains("Notes")) << pdf.toStdString();
}

} // namespace
