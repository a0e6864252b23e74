/*
 * Opens the speech panel over a script window and clicks its buttons with mouse events while a
 * real synthesizer speaks into memory. The panel and its player move on in idle time, so tests
 * give them a pass with Periodical before they look at button states or the status line.
 * Periodical first waits for the synthesizer to finish, which makes the end of an utterance come
 * at a known moment. One group of tests swaps in a sound device that answers late or not at all.
 * The panel must be closed before the engine it reads with is destroyed.
 */
#include "Macintosh/sheets-dialogs/OMSpeechControlDlg.h"

#include "Common/elements/OBElement.h"
#include "Common/speech/OBTextToSpeechPlayer.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/text-services/OMTextToSpeechEngineImp.h"
#include "Macintosh/app/OMDisplayMgr.h"
#include "Macintosh/documents/OMSPDocumentSheets.h"
#include "platform/framework/LBevelButton.h"
#include "platform/framework/LPeriodical.h"
#include "platform/speech/SpeechSynthesizer.h"
#include "tests/Macintosh/ScriptWindowFixture.h"
#include "tests/support/SynthesisEnds.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

namespace {

using Kind = OBQuestion::Kind;

const ScriptParagraphList kScene = {{OBElement::kSceneHeading, "INT. KITCHEN - NIGHT"},
                                    {OBElement::kAction, "Rain on the window."},
                                    {OBElement::kCharacter, "ANNA"},
                                    {OBElement::kDialogue, "Who is there?"},
                                    {OBElement::kAction, "Nobody answers."}};

// Speaks into memory, and says it can be heard while the test says so.
class HeardEngineImp : public OMTextToSpeechEngineImp {
public:
    // The flag is kept by reference and not copied, so it has to outlive the engine, and a test
    // can change it while the engine runs.
    HeardEngineImp(std::unique_ptr<SpeechSynthesizer> synthesizer, const bool& audible)
        : OMTextToSpeechEngineImp(std::move(synthesizer)), mAudible(audible)
    {
    }
    HeardEngineImp(Opener open, const bool& audible)
        : OMTextToSpeechEngineImp(std::move(open), std::chrono::hours(1)), mAudible(audible)
    {
    }
    bool IsAudible() const override { return mAudible; }

private:
    const bool& mAudible;
};

// A sound device that answers only when the test says, and then with a synthesiser speaking into memory; else, as
// the test ends, that there is none. Opened on the window's thread it would hold the test for ever, so there it fails
// the test and answers at once that there is none.
class SlowSoundDevice {
public:
    // A thread still waiting in the opener would otherwise wait for ever. After an answer from the
    // test this one has no effect.
    ~SlowSoundDevice() { Answer(false); }
    // The returned function holds its own copy of the shared future, so it stays usable after this
    // object is gone. It takes the calling thread for the window's, so it has to be called on the
    // test's thread.
    OMTextToSpeechEngineImp::Opener Opener() const
    {
        return [answer = mAnswer, window = std::this_thread::get_id()]() -> std::unique_ptr<SpeechSynthesizer> {
            if (std::this_thread::get_id() == window) {
                ADD_FAILURE() << "the sound device is opened on the window's thread";
                throw OBTextToSpeechException();
            }
            // Blocks the opening thread until Answer is called.
            if (!answer.get())
                throw OBTextToSpeechException();
            return std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
        };
    }
    void Answer(bool withSynthesizer)
    {
        // The first answer counts. A second set_value on the same promise would throw, and the
        // destructor does come with a second answer when the test has given one.
        if (!std::exchange(mAnswered, true))
            mPromise.set_value(withSynthesizer);
    }

private:
    std::promise<bool> mPromise;
    // Made from mPromise, so it has to be declared after it.
    std::shared_future<bool> mAnswer = mPromise.get_future().share();
    bool mAnswered = false;
};

// A script window in front and the real speech engine speaking into memory as if aloud; the panel is opened as the
// Speak command opens it and its buttons are clicked with the mouse.
class OMSpeechControlDlgTest : public ScriptWindowFixture {
protected:
    void SetUp() override
    {
        ScriptWindowFixture::SetUp();
        // A display manager that exists already is used as it is; otherwise the fixture makes one
        // and removes it in TearDown.
        if (!OBDisplayMgr::Instance())
            mDisplays = std::make_unique<OMDisplayMgr>();
        mEngine.emplace([this] {
            auto synthesizer = std::make_unique<SpeechSynthesizer>(SpeechOutput::Memory);
            // The engine takes ownership below, and this plain pointer is kept to see what is
            // spoken. It is good as long as that engine exists.
            mSynthesizer = synthesizer.get();
            return std::make_unique<HeardEngineImp>(std::move(synthesizer), mAudible);
        });
        OMSPDocumentDialogs::Install(std::make_unique<OMSPDocumentSheets>());
        OpenDocument();
        Paragraphs(kScene);
    }
    void TearDown() override
    {
        // The panel goes first, while its window, document and engine are all still there. The run
        // loop is then emptied, so that work left over from closing does not run after they are
        // gone.
        if (OMSpeechControlDlg* dialog = OMSpeechControlDlg::Get())
            dialog->AttemptClose();
        RunLoop::Instance().RunUntilIdle();
        ScriptWindowFixture::TearDown();
        OMSPDocumentDialogs::Install(nullptr);
        mEngine.reset();
        mDisplays.reset();
    }

    OMSpeechControlDlg& Open()
    {
        OMSpeechControlDlg::Open();
        OMSpeechControlDlg* dialog = OMSpeechControlDlg::Get();
        EXPECT_NE(dialog, nullptr);
        // The buttons and the status take their state from idle time, so one pass is spent before
        // a test looks at them.
        Periodical();
        return *dialog;
    }
    static LBevelButton& Button(PaneIDT id)
    {
        // Finds the button through the open panel at each call, so a panel must be open.
        return dynamic_cast<LBevelButton&>(*OMSpeechControlDlg::Get()->FindPaneByID(id));
    }
    // A press and release in the middle of the button, as Qt delivers them.
    static void Click(PaneIDT id)
    {
        QWidget* widget = Button(id).GetWidget();
        const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, middle, widget->mapToGlobal(middle), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        // On release no button is held any more, hence NoButton for the buttons still down, while
        // LeftButton names the one let go.
        QMouseEvent release(QEvent::MouseButtonRelease, middle, widget->mapToGlobal(middle), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
    // The pane and its Qt widget each keep a state, and both have to agree that the button can be
    // used.
    static bool Enabled(PaneIDT id) { return Button(id).IsEnabled() && Button(id).GetWidget()->isEnabled(); }
    // Once the words being made are done, so that an utterance's end is there to take.
    void Periodical() const
    {
        // The engine is asked first because mSynthesizer still holds the old address after a test
        // resets mEngine. With the slow device the pointer is null and there is nothing to wait
        // for.
        if (mEngine && mSynthesizer != nullptr) {
            ASSERT_TRUE(SynthesisEnds(*mSynthesizer));
        }
        LPeriodical::DevoteTimeToIdlers(EventRecord{});
    }
    static LControlPane& Status()
    {
        return dynamic_cast<LControlPane&>(*OMSpeechControlDlg::Get()->FindPaneByID(OMSpeechControlDlg::kStatusID));
    }
    // Until the engine has nothing more to report.
    void ReadOn()
    {
        // The limit of 40 passes turns a reading that does not end into a failed check instead of
        // a hanging test.
        for (int pass = 0; pass < 40 && OMSpeechControlDlg::Get()->GetPlayer().GetState() == OBTextToSpeechPlayer::kSpeaking; ++pass)
            Periodical();
    }
    // The engine over the slow device instead; the panel is not open yet.
    using SlowEngineImp = std::function<std::unique_ptr<OMTextToSpeechEngineImp>(OMTextToSpeechEngineImp::Opener)>;
    void UseSlowDevice(const SlowEngineImp& imp)
    {
        // The old engine is destroyed before the new one is made, and its synthesizer goes with
        // it, so the pointer must be cleared too.
        mEngine.reset();
        mSynthesizer = nullptr;
        mEngine.emplace([&] { return imp(mSlowDevice.Opener()); });
    }
    // Needs the engine made in SetUp, since UseSlowDevice leaves mSynthesizer null. Gives an empty
    // string while nothing has been spoken.
    std::string LastSpoken() const { return mSynthesizer->LastUtterance() ? mSynthesizer->LastUtterance()->text : ""; }
    // Adds up the lengths of the paragraphs before, plus one each for the paragraph's end. The
    // heading has 20 characters, so paragraph 1 starts at 21; the action after it has 19, so
    // paragraph 2 starts at 41.
    std::int32_t StartOf(int paragraph) const
    {
        std::int32_t offset = 0;
        for (int index = 0; index < paragraph; ++index)
            offset += static_cast<std::int32_t>(kScene[static_cast<std::size_t>(index)].second.size()) + 1;
        return offset;
    }

    std::unique_ptr<OMDisplayMgr> mDisplays;
    SlowSoundDevice mSlowDevice;
    SpeechSynthesizer* mSynthesizer = nullptr;
    bool mAudible = true;
    // Declared last and so destroyed first, while the audible flag and the slow device it may
    // refer to still exist.
    std::optional<OBTextToSpeechEngine> mEngine;
};

} // namespace

TEST_F(OMSpeechControlDlgTest, PlayWithACaretReadsToTheEndAndWithARangeToTheRangesEnd)
{
    Pane()->SetSelection(OBRangeSpec(StartOf(1)), 0);
    Open();
    // Reaching the end of the script raises an alert; its answer has to be waiting before the
    // reading starts.
    mResponder.Then(Kind::Alert, OBAnswer::kCancel);
    Click(OMSpeechControlDlg::kPlayID);
    ReadOn();
    // Text is handed to the synthesizer in small letters, so the expected words differ from the
    // script's.
    EXPECT_EQ(LastSpoken(), "nobody answers.");
    EXPECT_EQ(mResponder.Asked().size(), 1u) << "the end of the script was reached";
    EXPECT_EQ(OMSpeechControlDlg::Get()->GetPlayer().GetState(), OBTextToSpeechPlayer::kStopped);

    // The range runs from 21 to 49, three characters into "Who is there?". That paragraph is still
    // read whole, and the one after it is not begun.
    Pane()->SetSelection(OBRangeSpec(StartOf(1), StartOf(3) + 3), 0);
    Periodical();
    Click(OMSpeechControlDlg::kPlayID);
    ReadOn();
    EXPECT_EQ(LastSpoken(), "who is there?");
    // The count is still that of the first reading: stopping at the end of a range does not raise
    // the alert.
    EXPECT_EQ(mResponder.Asked().size(), 1u);
}

TEST_F(OMSpeechControlDlgTest, PlayPausesAndResumesWithItsIconAndSkippingWaitsForAReading)
{
    Open();
    EXPECT_FALSE(Enabled(OMSpeechControlDlg::kForwardID));
    EXPECT_FALSE(Enabled(OMSpeechControlDlg::kBackID));
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    OBTextToSpeechPlayer& player = OMSpeechControlDlg::Get()->GetPlayer();
    ASSERT_EQ(player.GetState(), OBTextToSpeechPlayer::kSpeaking);
    EXPECT_EQ(Button(OMSpeechControlDlg::kPlayID).GetIconID(), OMSpeechControlDlg::kPauseIcon);
    EXPECT_FALSE(static_cast<QAbstractButton*>(Button(OMSpeechControlDlg::kPlayID).GetWidget())->icon().isNull())
        << "the pause image of the resources";

    // The same button pauses a reading and resumes it, so its icon is checked after each click.
    Click(OMSpeechControlDlg::kPlayID);
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kPaused);
    EXPECT_EQ(Button(OMSpeechControlDlg::kPlayID).GetIconID(), OMSpeechControlDlg::kPlayIcon);
    // Skipping is enabled in idle time, so a pass has to come between starting the reading and
    // this check. The same pass shows that a paused player does not go on by itself.
    Periodical();
    EXPECT_TRUE(Enabled(OMSpeechControlDlg::kForwardID));
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kPaused) << "nothing goes on while paused";

    Click(OMSpeechControlDlg::kPlayID);
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kSpeaking);
    EXPECT_EQ(Button(OMSpeechControlDlg::kPlayID).GetIconID(), OMSpeechControlDlg::kPauseIcon);

    Click(OMSpeechControlDlg::kStopID);
    Periodical();
    EXPECT_FALSE(Enabled(OMSpeechControlDlg::kForwardID));
    EXPECT_FALSE(Enabled(OMSpeechControlDlg::kBackID));
}

TEST_F(OMSpeechControlDlgTest, FollowTurnsWithItsButtonAndKeepsTheReadParagraphSelected)
{
    Open();
    EXPECT_EQ(Button(OMSpeechControlDlg::kFollowID).GetValue(), 1);
    Click(OMSpeechControlDlg::kFollowID);
    EXPECT_FALSE(OMSpeechControlDlg::Get()->GetPlayer().GetFollow());
    Click(OMSpeechControlDlg::kFollowID);
    EXPECT_TRUE(OMSpeechControlDlg::Get()->GetPlayer().GetFollow());
    Pane()->SetSelection(OBRangeSpec(StartOf(1)), 0);
    Click(OMSpeechControlDlg::kPlayID);
    const OBGenericRange<int> selected = Text().RangeOf(gSelectionRangeSpec);
    EXPECT_EQ(selected.mStart, StartOf(1));
    // The selection stops before the paragraph's end character: 21 to 40, with paragraph 2
    // starting at 41.
    EXPECT_EQ(selected.mEnd, StartOf(2) - 1);
}

TEST_F(OMSpeechControlDlgTest, ANonScriptWindowInFrontDisablesTheReadingControlsWithinOnePeriodical)
{
    Open();
    ASSERT_TRUE(Enabled(OMSpeechControlDlg::kPlayID));
    mDocument->GetSPWindow()->Hide();
    Periodical();
    for (PaneIDT id : {OMSpeechControlDlg::kPlayID, OMSpeechControlDlg::kForwardID, OMSpeechControlDlg::kBackID,
                       OMSpeechControlDlg::kFollowID})
        EXPECT_FALSE(Enabled(id));
    // Stop stays usable without a script window in front, unlike the other four buttons.
    EXPECT_TRUE(Enabled(OMSpeechControlDlg::kStopID));
    mDocument->GetSPWindow()->Show();
    Periodical();
    EXPECT_TRUE(Enabled(OMSpeechControlDlg::kPlayID));
}

TEST_F(OMSpeechControlDlgTest, AskingAgainLeavesTheOnePanelAndClosingItStopsTheReadingAtOnce)
{
    OMSpeechControlDlg& dialog = Open();
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    // Sends the command a second time with the panel open; the same object has to be there
    // afterwards.
    mDocument->ObeyCommand(kCmdSpeechControl, nullptr);
    EXPECT_EQ(OMSpeechControlDlg::Get(), &dialog);
    const std::string spoken = LastSpoken();

    dialog.AttemptClose();
    EXPECT_EQ(OMSpeechControlDlg::Get(), nullptr);
    EXPECT_FALSE(mSynthesizer->TakeFinished()) << "the utterance was stopped";
    // Gives anything still queued its chance to run, so that a reading that went on after closing
    // would show as new words.
    RunLoop::Instance().RunUntilIdle();
    Periodical();
    EXPECT_EQ(LastSpoken(), spoken) << "nothing more is read";
}

TEST_F(OMSpeechControlDlgTest, TheStatusFollowsTheStatesAndIsNotSetAgainUnchanged)
{
    Open();
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kStoppedString"));
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    // The second click pauses the reading that the first began.
    Click(OMSpeechControlDlg::kPlayID);
    Periodical();
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kPausedString"));
    Click(OMSpeechControlDlg::kPlayID);
    // Calls the panel directly instead of through Periodical, which would first wait for the
    // utterance to end; here the reading is still under way.
    OMSpeechControlDlg::Get()->SpendTime(EventRecord{});
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kPlayingString"));

    auto* label = Status().GetWidget();
    // Writes to the label behind the pane's back. If the panel set its status again on the next
    // pass, this text would be overwritten.
    label->setProperty("text", "scribbled");
    OMSpeechControlDlg::Get()->SpendTime(EventRecord{});
    EXPECT_EQ(label->property("text").toString(), "scribbled") << "an unchanged status is not set again";
}

TEST_F(OMSpeechControlDlgTest, WithoutASoundDevicePlaySaysNothingCanBeHeardAndReadsNothing)
{
    mAudible = false;
    Open();
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    Periodical();
    EXPECT_EQ(OMSpeechControlDlg::Get()->GetPlayer().GetState(), OBTextToSpeechPlayer::kStopped);
    EXPECT_EQ(LastSpoken(), "");
    EXPECT_TRUE(mResponder.Asked().empty()) << "the end of the script is never reached";
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kNoSoundString"));

    // The engine is asked again at the next Play, so sound that turns up later is used without
    // opening the panel anew.
    mAudible = true;
    Click(OMSpeechControlDlg::kPlayID);
    Periodical();
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kPlayingString"));
}

TEST_F(OMSpeechControlDlgTest, WhileTheSoundDeviceOpensThePanelTakesItsEventsAndStopEndsTheWaitForIt)
{
    UseSlowDevice([this](auto open) { return std::make_unique<HeardEngineImp>(std::move(open), mAudible); });
    Open();
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    Periodical();
    OBTextToSpeechPlayer& player = OMSpeechControlDlg::Get()->GetPlayer();
    // Play has been clicked but the device has not answered, so the player still counts as stopped
    // and the status shows neither a reading nor a lack of sound.
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kStopped);
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kStoppedString"));
    Click(OMSpeechControlDlg::kFollowID);
    EXPECT_FALSE(player.GetFollow()) << "the panel takes its clicks meanwhile";

    Click(OMSpeechControlDlg::kStopID);
    mSlowDevice.Answer(true);
    // The device is opened on another thread. Waiting until that is over makes sure the pass below
    // would start a reading if Stop had not cancelled it.
    while (OBTextToSpeechEngine::Instance().IsOpening())
        std::this_thread::yield();
    Periodical();
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kStopped) << "Stop ended the wait";

    Click(OMSpeechControlDlg::kPlayID);
    EXPECT_EQ(player.GetState(), OBTextToSpeechPlayer::kSpeaking) << "the device that answered reads";
}

TEST_F(OMSpeechControlDlgTest, ASoundDeviceThatDoesNotAnswerInItsTimeIsSaidToBeNone)
{
    UseSlowDevice([](auto open) {
        // With no time allowed, the wait has already run out at the first pass. The device does
        // not answer during the test, so the status has to report that there is no sound.
        return std::make_unique<OMTextToSpeechEngineImp>(std::move(open), std::chrono::milliseconds(0));
    });
    Open();
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    Periodical();
    EXPECT_EQ(OMSpeechControlDlg::Get()->GetPlayer().GetState(), OBTextToSpeechPlayer::kStopped);
    EXPECT_EQ(Status().GetDescriptor(), OBGetXMLString("kNoSoundString"));
}

TEST_F(OMSpeechControlDlgTest, EveryStatusFitsItsLineUncut)
{
    Open();
    auto* label = qobject_cast<QLabel*>(Status().GetWidget());
    ASSERT_NE(label, nullptr);
    const QRect room = label->contentsRect();
    for (const char* key : {"kPlayingString", "kStoppedString", "kPausedString", "kNoSoundString"}) {
        label->setText(QString::fromStdString(OBGetXMLString(key)));
        // The height of 10000 leaves the text free to wrap over as many lines as it needs within
        // the label's width, so the measured height can be compared with the room there is. A
        // label without wrapping is measured as a single line, and there the width decides.
        const QRect needed = label->fontMetrics().boundingRect(QRect(0, 0, room.width(), 10000),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0, label->text());
        EXPECT_LE(needed.width(), room.width()) << key;
        EXPECT_LE(needed.height(), room.height()) << key;
        EXPECT_LE(label->geometry().right(), label->parentWidget()->width()) << key;
        EXPECT_LE(label->geometry().bottom(), label->parentWidget()->height()) << key;
    }
}

TEST_F(OMSpeechControlDlgTest, WithoutAnEngineTheCommandsSayWhyAndOpenNothing)
{
    mEngine.reset();
    // Two answers for two commands, since each one raises its own alert.
    mResponder.Then(Kind::Alert, OBAnswer::kOK).Then(Kind::Alert, OBAnswer::kOK);
    mDocument->ObeyCommand(kCmdSpeechControl, nullptr);
    mDocument->ObeyCommand(kCmdSpeechCasting, nullptr);
    ASSERT_EQ(mResponder.Asked().size(), 2u);
    EXPECT_EQ(mResponder.Asked()[0].mMessage, OBGetXMLString("kSpeechUnavailable"));
    EXPECT_EQ(mResponder.Asked()[0].mExplanation, OBGetXMLString("kSpeechUnavailableReason"));
    EXPECT_EQ(OMSpeechControlDlg::Get(), nullptr);
    // The casting command would open a sheet on the document, so both the panel and the sheet have
    // to be absent.
    EXPECT_EQ(mDocument->GetSheet(), nullptr);
}

TEST_F(OMSpeechControlDlgTest, TheProgramsEndTakesAnOpenPanelDownBeforeTheEngineGoes)
{
    Open();
    Pane()->SetSelection(OBRangeSpec(0), 0);
    Click(OMSpeechControlDlg::kPlayID);
    OMSpeechControlDlg::CloseOpen();
    EXPECT_EQ(OMSpeechControlDlg::Get(), nullptr);
    EXPECT_FALSE(mSynthesizer->TakeFinished()) << "the utterance was stopped";
    mEngine.reset();
    // With the engine gone, a panel still registered for idle time would now reach for it. This
    // pass shows that none is left.
    Periodical();
}
