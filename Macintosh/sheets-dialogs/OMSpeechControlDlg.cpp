/*
 * Turns button messages into calls on the speech player and, at each idle call, brings the buttons
 * and status line into step with it. Polling is needed because a reading can end, or the front
 * window change, without a message from this panel. A Play pressed while the sound device is
 * opening is remembered in mPlayWaiting and tried again from SpendTime. The panel owns itself once
 * Open has released it, and is deleted by DoClose's timer or by CloseOpen.
 */
#include "Macintosh/sheets-dialogs/OMSpeechControlDlg.h"

#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/speech/OBTextToSpeechPlayer.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/script-window/OMScriptDisplay.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LBevelButton.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/framework/UReanimator.h"

OMSpeechControlDlg* OMSpeechControlDlg::sSpeechControlDlg = nullptr;

namespace {

constexpr std::size_t kLongestStatus = 255;

} // namespace

void OMSpeechControlDlg::Open()
{
    if (sSpeechControlDlg)
        return;
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    auto* dialog = dynamic_cast<OMSpeechControlDlg*>(window.get());
    if (!dialog)
        throw OBException("The speech panel is missing from the program's installation", -1);
    // Until here the unique_ptr destroys the window if the cast fails. From now on the panel is
    // reached through the static pointer.
    window.release();
    sSpeechControlDlg = dialog;
}

OMSpeechControlDlg::OMSpeechControlDlg(LStream& stream)
    : LDialogBox(stream), mPlayer(std::make_unique<OBTextToSpeechPlayer>())
{
    sSpeechControlDlg = nullptr;
}

OMSpeechControlDlg::~OMSpeechControlDlg()
{
    sSpeechControlDlg = nullptr;
    // An utterance that ends later must reach nobody.
    if (OBTextToSpeechEngine::IsAvailable())
        OBTextToSpeechEngine::Instance().SetCallbackObject(nullptr);
    mPlayer.reset();
}

void OMSpeechControlDlg::FinishCreateSelf()
{
    LDialogBox::FinishCreateSelf();
    mFollowButton = dynamic_cast<LBevelButton*>(FindPaneByID(kFollowID));
    mForwardButton = dynamic_cast<LBevelButton*>(FindPaneByID(kForwardID));
    mBackButton = dynamic_cast<LBevelButton*>(FindPaneByID(kBackID));
    mPlayButton = dynamic_cast<LBevelButton*>(FindPaneByID(kPlayID));
    // These four are used later without a null check, so they must exist before idling starts. The
    // Stop button and the status line are looked up at each use and may be missing.
    if (!mFollowButton || !mForwardButton || !mBackButton || !mPlayButton)
        throw OBException("The speech panel lacks one of its buttons", -1);
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
    StartIdling();
    Show();
}

void OMSpeechControlDlg::SpendTime(const EventRecord&)
{
    // Done first, so that the controls already show a reading that starts in this call.
    if (mPlayWaiting)
        PlayWhenHeard();
    UpdateControls();
}

void OMSpeechControlDlg::ListenToMessage(MessageT message, void* parameter)
{
    if (!mPlayer)
        return;
    switch (message) {
    // The parameter is the toggle's new value; the other buttons' messages are handled without it.
    case kFollowID: mPlayer->SetFollow(*static_cast<SInt32*>(parameter) != 0); break;
    case kForwardID: mPlayer->SkipForward(); break;
    case kBackID: mPlayer->SkipBack(); break;
    case kPlayID: PlayPressed(); break;
    case kStopID: StopPressed(); break;
    default: break;
    }
}

void OMSpeechControlDlg::DoClose()
{
    StopPressed();
    StopIdling();
    Hide();
    // Cleared now rather than in the destructor alone, so that CloseOpen cannot delete a panel the
    // timer is still to delete, and Open can make a new one.
    sSpeechControlDlg = nullptr;
    // The close may come from this window's own event or command, which must end before the window goes.
    Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this] { delete this; });
}

void OMSpeechControlDlg::PlayPressed()
{
    if (mPlayer->GetState() == OBTextToSpeechPlayer::kSpeaking) {
        mPlayer->Pause();
    } else if (mPlayer->IsPaused()) {
        mPlayer->Resume();
    } else {
        // Neither speaking nor paused: starts afresh from the selection. If the device is ready,
        // this first try already reads; otherwise SpendTime repeats it.
        mPlayer->Stop();
        mPlayWaiting = true;
        PlayWhenHeard();
    }
    SetPlayIcon();
}

void OMSpeechControlDlg::PlayWhenHeard()
{
    const OBTextToSpeechEngine& engine = OBTextToSpeechEngine::Instance();
    // mPlayWaiting stays set, which is what brings the next idle call back here.
    if (engine.IsOpening())
        return;
    mPlayWaiting = false;
    // Read into silence, the script would run to its end at once.
    mNoSound = !engine.IsAudible();
    if (!mNoSound)
        mPlayer->Speak(gSelectionRangeSpec, nullptr);
}

void OMSpeechControlDlg::StopPressed()
{
    mPlayWaiting = false;
    mPlayer->Stop();
}

void OMSpeechControlDlg::SetPlayIcon()
{
    mPlayButton->SetIconID(mPlayer->GetState() == OBTextToSpeechPlayer::kSpeaking ? kPauseIcon : kPlayIcon);
}

void OMSpeechControlDlg::UpdateControls()
{
    // Without a script in front there is nothing to read or follow. The Stop button is left alone,
    // so a reading already under way can still be stopped.
    if (!dynamic_cast<OMScriptDisplay*>(OBDisplayMgr::ActiveDisplay())) {
        for (LBevelButton* button : {mPlayButton, mForwardButton, mBackButton, mFollowButton})
            button->Disable();
        return;
    }
    // A paused reading counts too, so skipping works during a pause.
    const bool reading = mPlayer->GetState() != OBTextToSpeechPlayer::kStopped;
    OMEnableWhen(*mForwardButton, reading);
    OMEnableWhen(*mBackButton, reading);
    SetPlayIcon();
    mFollowButton->SetValue(mPlayer->GetFollow() ? 1 : 0);
    mPlayButton->Enable();
    mFollowButton->Enable();
    if (LPane* stop = FindPaneByID(kStopID))
        stop->Enable();
    ShowStatus();
}

std::string OMSpeechControlDlg::WantedStatus() const
{
    switch (mPlayer->GetState()) {
    case OBTextToSpeechPlayer::kSpeaking: return OBGetXMLString("kPlayingString");
    case OBTextToSpeechPlayer::kPaused: return OBGetXMLString("kPausedString");
    // The missing sound device is told only while stopped, and until the next Play tests the
    // device again.
    default: return OBGetXMLString(mNoSound ? "kNoSoundString" : "kStoppedString");
    }
}

void OMSpeechControlDlg::ShowStatus()
{
    auto* status = dynamic_cast<LControlPane*>(FindPaneByID(kStatusID));
    if (!status)
        return;
    std::string wanted = WantedStatus();
    // Cut before the comparison below, so that it is made with the very text that would be set: of
    // 300 characters, the first 255.
    if (wanted.size() > kLongestStatus)
        wanted.resize(kLongestStatus);
    // Set again unchanged, the line would flicker.
    if (status->GetDescriptor() != wanted)
        status->SetDescriptor(wanted);
}
