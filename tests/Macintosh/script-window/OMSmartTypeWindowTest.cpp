// Smart type in a script window, with the user's keys: the suggestion after the caret, the list window that never
// takes the typing, the element chooser, and the text processors off only while the list shows.
#include "Macintosh/script-window/OMSmartTypeWindow.h"
#include "Macintosh/script-window/OMSmartTypeTable.h"

#include "Common/smart-type/OBSmartTypeMgrImp.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/text-services/OBTextProcessorRegistry.h"
#include "tests/Common/RecordingDelegate.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/Macintosh/WindowImages.h"

#include <QMouseEvent>

namespace {

// Runs the real manager and list window against an open document whose character list holds JOHN
// and JANE. Keys go in through the fixture, and the results are read from the manager, the text
// and the screen.
class OMSmartTypeWindowTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        // The preferences outlive a test, so each one starts from the defaults, whatever an
        // earlier one switched off or coloured.
        OBSmartTypeMgr::Prefs() = OBSmartTypePrefs();
        OMSmartTypeWindow::RegisterClasses();
        // The manager receives the list window, and mManager keeps the manager alive. Install is
        // given a plain pointer, so TearDown has to withdraw it before the manager is deleted.
        mManager = std::make_unique<OBSmartTypeMgrImp>(OMSmartTypeWindow::Make());
        OBSmartTypeMgr::Install(mManager.get());
        OpenDocument();
        // Lists reaches into the open document's text, so the names can be set only after
        // OpenDocument.
        Lists().mSmartTypeCharacters = {OBCharacter("JOHN"), OBCharacter("JANE")};
    }
    void TearDown() override
    {
        // The document closes while the manager is still installed, because closing has to end a
        // completion that is showing. Then the waiting work runs, and after that the manager is
        // withdrawn and deleted. A test that closed the document itself has set mDocument to null.
        if (mDocument != nullptr)
            mDocument->Close();
        mDocument = nullptr;
        RunLoop::Instance().RunUntilIdle();
        OBSmartTypeMgr::Install(nullptr);
        mManager.reset();
        ScriptWindowFixture::TearDown();
    }

    // A reference into the document's own data, so a change here is what the next keystroke sees.
    OBSPTextData::Stored& Lists() const { return Text().Data().Data(); }
    // Finds the list by its window flag rather than by name: a visible top-level window that
    // refuses the focus. The result is null when none is shown.
    static QWidget* ShownListWindow()
    {
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (widget->isVisible() && widget->windowFlags().testFlag(Qt::WindowDoesNotAcceptFocus))
                return widget;
        return nullptr;
    }
    // Pixels of the window tinted towards the suggestion colour, a blue that no text or frame uses.
    int SuggestionPixels() const
    {
        const QImage image = WindowShownImage(*mDocument->GetSPWindow());
        int count = 0;
        for (int v = 0; v < image.height(); ++v)
            for (int h = 0; h < image.width(); ++h) {
                const QRgb pixel = image.pixel(h, v);
                // Blue has to exceed both red and green by more than 80. Pure blue counts with a
                // difference of 255, and so does blue blended half with white (128, 128, 255) with
                // 127, while greys have a difference of 0.
                count += qBlue(pixel) - qRed(pixel) > 80 && qBlue(pixel) - qGreen(pixel) > 80 ? 1 : 0;
            }
        return count;
    }
    // A press and release on the text at the offset.
    void ClickAt(std::int32_t offset)
    {
        // Aims at the middle of the caret's height at that offset, then converts from the pane to
        // the port and from the port to the widget.
        const OBGenericRect<int> caret = Text().CaretRect(offset);
        const OBGenericPoint<int> port = Pane()->LocalToPort({caret.Left(), (caret.Top() + caret.Bottom()) / 2});
        // The port starts below the window's menu bar and toolbar.
        const QPointF at(port.mX, port.mY + GetWindowContentTop(mDocument->GetSPWindow()->GetMacWindow()));
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            // The buttons argument is the state after the event: the left button is down after the
            // press and up after the release.
            QMouseEvent event(type, at, ScriptWidget()->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
            QApplication::sendEvent(ScriptWidget(), &event);
            RunLoop::Instance().RunUntilIdle();
        }
    }
    // The Action paragraph in front gives the click test a place outside the empty paragraph.
    void EmptyParagraphOf(std::int32_t type) { Paragraphs({{OBElement::kAction, "Rain."}, {type, ""}}); }

    // Before the document, so that its idle work runs on this clock.
    OBHandClock mClock;
    // Refers to mClock, so it is declared after it and is destroyed before it.
    StClockSubstitute mClockSubstitute{mClock};
    std::unique_ptr<OBSmartTypeMgrImp> mManager;
};

} // namespace

TEST_F(OMSmartTypeWindowTest, ALetterInACueShowsTheRestInGreyAndTheListWithoutTakingTheFocus)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    ASSERT_EQ(Last(), "J");
    // Both names begin with J and JOHN is suggested, so what remains after the typed J is OHN. The
    // remainder is held by the manager; the text itself still ends in J.
    EXPECT_EQ(mManager->GetCompletionRemainder(), "OHN");
    EXPECT_TRUE(mManager->GetWindow().IsVisible());
    EXPECT_EQ(mManager->GetWindow().GetItems().size(), 2U);
    EXPECT_FALSE(OBTextProcessorRegistry::Instance().IsEnabled());
    // Shown on screen, while typing stays with the script.
    EXPECT_NE(ShownListWindow(), nullptr);
    // The command target decides where keys go, so it must remain the text view while the list is
    // visible.
    EXPECT_EQ(LCommander::GetTarget(), mDocument->GetSPWindow()->GetActiveTextView());

    SendKey(Qt::Key_Escape);
    // In these tests state 0 means that nothing is showing, 1 is a completion and 2 is the element
    // chooser.
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_FALSE(mManager->GetWindow().IsVisible());
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    EXPECT_EQ(Last(), "J");
}

TEST_F(OMSmartTypeWindowTest, TheRestIsDrawnInTheSuggestionColourInTheWindowAndGoesWithEscape)
{
    // Set before the letter is typed, because SuggestionPixels looks for blue.
    OBSmartTypeMgr::Prefs().mColor = OBColor(0, 0, 0xFFFF);
    EmptyParagraphOf(OBElement::kCharacter);
    // Pixels that already look blue are counted first, so only the difference made by the
    // suggestion matters. The margin of 20 keeps a few stray pixels from passing as text.
    const int before = SuggestionPixels();
    SendKey(Qt::Key_J, "J");
    ASSERT_EQ(mManager->GetCompletionRemainder(), "OHN");
    EXPECT_GT(SuggestionPixels(), before + 20);
    SendKey(Qt::Key_Escape);
    EXPECT_EQ(SuggestionPixels(), before);
}

TEST_F(OMSmartTypeWindowTest, AClickElsewhereEndsTheCompletionWithoutInsertingIt)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    ASSERT_EQ(mManager->GetState(), 1);
    // Offset 2 lies inside "Rain.", in another paragraph than the cue being completed.
    ClickAt(2);
    EXPECT_EQ(Text().RangeOf(gSelectionRangeSpec).mStart, 2);
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(mManager->GetCompletionRemainder(), "");
    EXPECT_EQ(Last(), "J");
}

TEST_F(OMSmartTypeWindowTest, SmartTypeAsksItsSwitchesAndACollaboratorWithoutControlGetsNone)
{
    Paragraphs({{OBElement::kCharacter, "JO"}});
    EXPECT_TRUE(Text().SmartTypeEnabled(OBElement::kCharacter));
    EXPECT_FALSE(Text().SmartTypeEnabled(OBElement::kAction));
    OBSmartTypeMgr::Prefs().mCharacterOn = false;
    EXPECT_FALSE(Text().SmartTypeEnabled(OBElement::kCharacter));
    EXPECT_FALSE(Text().CharacterSmartTypeEnabled());
    // Switched on again, so that the refusal below can come from the delegate alone.
    OBSmartTypeMgr::Prefs().mCharacterOn = true;

    // Answers each question with 0 and keeps its name, which shows that SmartTypeEnabled put
    // exactly one question to it.
    RecordingDelegate refusing(0);
    Text().SetDelegate(&refusing);
    EXPECT_FALSE(Text().SmartTypeEnabled(OBElement::kSceneHeading));
    EXPECT_EQ(refusing.mNames, std::vector<std::string>{"SmartTypeEnabled"});
    // A cue with text is completed whoever types in it.
    EXPECT_TRUE(Text().CharacterSmartTypeEnabled());
    // The delegate is a local of this test and the document outlives it, so it is detached before
    // it goes out of scope.
    Text().SetDelegate(nullptr);
}

// The continued mark that the idle processor adds to the cue must not pull the caret back into it.
TEST_F(OMSmartTypeWindowTest, ReturnAfterACompletedCueOfTheSameSpeakerStartsHisDialogue)
{
    // With a single name there is one possible match for "jo".
    Lists().mSmartTypeCharacters = {OBCharacter("JOHN")};
    Paragraphs({{OBElement::kCharacter, "JOHN"}, {OBElement::kDialogue, "Hi."}, {OBElement::kCharacter, ""}});
    Type("jo");
    // Return accepts the suggestion and moves on to the next paragraph. The typed letters stay as
    // they are and the remainder is added: "Jo" and "HN" give the "JoHN" checked below.
    SendKey(Qt::Key_Return, "\r");
    // Time stands still on the hand clock, so it is moved on before the loop runs the idle work
    // that marks the cue.
    mClock.Advance(std::chrono::seconds(1));
    RunLoop::Instance().RunUntilIdle();
    Type("bye");
    EXPECT_EQ(Last(), "Bye");
    EXPECT_EQ(Text().ElementTypeAt(gSelectionRangeSpec), OBElement::kDialogue);
    // One before the start of the last paragraph is the return that ends the cue, an offset that
    // belongs to the cue's paragraph.
    const std::int32_t cue = Text().ParagraphWithoutReturn(Text().TextLength()).mStart - 1;
    const OBGenericRange<int> cueRange = Text().ParagraphWithoutReturn(cue);
    const std::string cueText = Text().GetText(OBRangeSpec(cueRange.mStart, cueRange.mEnd), false, false);
    EXPECT_EQ(cueText.substr(0, 4), "JoHN");
    EXPECT_NE(cueText.find("(CONT"), std::string::npos) << cueText;
}

TEST_F(OMSmartTypeWindowTest, ReturnInAnEmptyParagraphLetsALetterChooseTheElement)
{
    EmptyParagraphOf(OBElement::kAction);
    SendKey(Qt::Key_Return, "\r");
    ASSERT_EQ(mManager->GetState(), 2);
    std::vector<std::string> rows;
    // The rows are searched for their text, with the shortcut letter in brackets, so the order of
    // the elements does not matter.
    for (const OBSmartTypeListItem& item : mManager->GetWindow().GetItems())
        rows.push_back(item.GetDisplayText());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[S] Scene Heading"), rows.end());
    EXPECT_NE(std::find(rows.begin(), rows.end(), "[C] Character"), rows.end());
    // The letter is used up by the chooser: it changes the paragraph's type and leaves its text
    // empty.
    SendKey(Qt::Key_C, "c");
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(Text().ElementTypeAt(gSelectionRangeSpec), OBElement::kCharacter);
    EXPECT_EQ(Last(), "");
}

TEST_F(OMSmartTypeWindowTest, ClosingTheDocumentWhileTheListShowsTurnsTheTextProcessorsBackOn)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    // Makes sure the processors really are off first, otherwise finding them on at the end would
    // prove nothing.
    ASSERT_FALSE(OBTextProcessorRegistry::Instance().IsEnabled());
    mDocument->Close();
    // Cleared so that TearDown does not close the document a second time.
    mDocument = nullptr;
    RunLoop::Instance().RunUntilIdle();
    EXPECT_TRUE(OBTextProcessorRegistry::Instance().IsEnabled());
    EXPECT_FALSE(mManager->GetWindow().IsVisible());
}

TEST_F(OMSmartTypeWindowTest, AClickOnARowAcceptsItAndAClickBelowTheRowsDoesNothing)
{
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    ASSERT_EQ(mManager->GetWindow().GetItems().size(), 2U);
    // Copied before the click, because accepting a row ends the completion and the list with it.
    const std::string second = mManager->GetWindow().GetItems()[1].GetName();
    QWidget* list = ShownListWindow();
    ASSERT_NE(list, nullptr);
    // Sends a press without a release, at a height measured from the top of the list window.
    const auto press = [list](int v) {
        const QPointF at(20, v);
        QMouseEvent event(QEvent::MouseButtonPress, at, list->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(list, &event);
        RunLoop::Instance().RunUntilIdle();
    };
    // Two items fill the first two row heights, so a point beyond the third is below all of them.
    // The completion has to stay open with the text unchanged.
    press(3 * OMSmartTypeTable::kRowHeight + 4);
    EXPECT_EQ(mManager->GetState(), 1);
    EXPECT_EQ(Last(), "J");

    // One row height down is the start of the second row, index 1, and four pixels more is inside
    // it.
    press(OMSmartTypeTable::kRowHeight + 4);
    EXPECT_EQ(mManager->GetState(), 0);
    EXPECT_EQ(Last(), second);
}

TEST_F(OMSmartTypeWindowTest, AnItemWiderThanItsCellStopsTwoPixelsBeforeTheCellsRightEdge)
{
    // Four hundred Ws make a name far wider than the list can be, so its drawing has to be cut
    // off.
    Lists().mSmartTypeCharacters.push_back(OBCharacter("J" + std::string(400, 'W')));
    EmptyParagraphOf(OBElement::kCharacter);
    SendKey(Qt::Key_J, "J");
    auto& window = dynamic_cast<OMSmartTypeWindow&>(mManager->GetWindow());
    ASSERT_TRUE(mManager->GetWindow().IsVisible());
    const Drawing::Rect table = window.GetTable()->CalcPortFrameRect();
    const QImage image = WindowShownImage(window);
    // Counts dark pixels in the first three rows, one for each of the three names. The right
    // column is excluded.
    const auto darkIn = [&](int left, int right) {
        int dark = 0;
        for (int v = table.top; v < table.top + 3 * OMSmartTypeTable::kRowHeight; ++v)
            for (int h = left; h < right; ++h)
                dark += qGray(image.pixel(h, v)) < 100 ? 1 : 0;
        return dark;
    };
    // The last pixel is the table's frame.
    EXPECT_GT(darkIn(table.right - 12, table.right - 2), 0) << "the long item reaches the inset";
    // With a table right edge of 300, the check above covers columns 288 to 297, this one covers
    // column 298, and the frame is column 299. Text must reach the first range and leave the
    // second empty.
    EXPECT_EQ(darkIn(table.right - 2, table.right - 1), 0);
}
