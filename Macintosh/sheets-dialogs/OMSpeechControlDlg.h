// The small floating panel that has the front script read aloud: play and pause, stop, skip forward and back, a
// toggle that makes the script window follow the reading, and a status line. It owns the one speech player and keeps
// its buttons in step with the player and with the front window; there is at most one.
#pragma once

#include "platform/framework/LDialogBox.h"
#include "platform/framework/LPeriodical.h"
#include "platform/framework/URegistrar.h"

#include <memory>
#include <string>

class LBevelButton;
class OBTextToSpeechPlayer;

using ResIDT = SInt16;

class OMSpeechControlDlg : public LDialogBox, public LPeriodical {
public:
    static constexpr ClassIDT class_ID = FourCC("SPCN");
    static constexpr ResIDT kViewID = 5300;
    static constexpr ResIDT kPlayIcon = 5000;
    static constexpr ResIDT kPauseIcon = 5006;
    static constexpr PaneIDT kFollowID = FourCC("READ");
    static constexpr PaneIDT kForwardID = FourCC("FFWD");
    static constexpr PaneIDT kBackID = FourCC("RWND");
    static constexpr PaneIDT kPlayID = FourCC("PLAY");
    static constexpr PaneIDT kStopID = FourCC("STOP");
    static constexpr PaneIDT kStatusID = FourCC("STUS");

    // Makes and shows the panel unless one is open, which is left as it is. Throws OBTextToSpeechException without
    // a speech engine, and OBException when the panel is missing from the installation.
    static void Open();
    // Null while none is open.
    static OMSpeechControlDlg* Get() { return sSpeechControlDlg; }
    // The open panel goes at once, its reading stopped; nothing when none is open.
    static void CloseOpen() { delete sSpeechControlDlg; }

    explicit OMSpeechControlDlg(LStream& stream);
    ~OMSpeechControlDlg() override;

    void ListenToMessage(MessageT message, void* parameter) override;
    void SpendTime(const EventRecord& event) override;
    // Stops the reading at once; the panel goes after the current event.
    void DoClose() override;

    OBTextToSpeechPlayer& GetPlayer() const { return *mPlayer; }

protected:
    void FinishCreateSelf() override;

private:
    void PlayPressed();
    // Reads from the selection once the sound device has opened; until then, nothing.
    void PlayWhenHeard();
    void StopPressed();
    void UpdateControls();
    void SetPlayIcon();
    void ShowStatus();
    std::string WantedStatus() const;

    static OMSpeechControlDlg* sSpeechControlDlg;

    std::unique_ptr<OBTextToSpeechPlayer> mPlayer;
    LBevelButton* mFollowButton = nullptr;
    LBevelButton* mForwardButton = nullptr;
    LBevelButton* mBackButton = nullptr;
    LBevelButton* mPlayButton = nullptr;
    // The last Play found no sound device and read nothing.
    bool mNoSound = false;
    // Play was pressed while the sound device was opening, and neither Stop nor Close came since.
    bool mPlayWaiting = false;
};
