// The casting sheet's Actors panel: the cast itself, each actor's name, voice, speed and pitch.
#pragma once

#include "Core/Common/values/OBVoiceSpec.h"
#include "platform/LBroadcaster.h"

#include <string>

class LControlPane;
class LEditText;
class LPopupButton;
class OMDataIDTable;
class OMSpeechEditSheet;

class OMSpeechEditActorsPanel {
public:
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kVoiceID = FourCC("VOIC");
    static constexpr PaneIDT kSpeedID = FourCC("SPED");
    static constexpr PaneIDT kPitchID = FourCC("PICH");
    static constexpr PaneIDT kNameID = FourCC("NAME");
    static constexpr PaneIDT kPreviewID = FourCC("PRVW");
    static constexpr PaneIDT kNewID = FourCC("NEWW");

    explicit OMSpeechEditActorsPanel(OMSpeechEditSheet& sheet) : mSheet(sheet) {}
    virtual ~OMSpeechEditActorsPanel() = default;
    OMSpeechEditActorsPanel(const OMSpeechEditActorsPanel&) = delete;
    OMSpeechEditActorsPanel& operator=(const OMSpeechEditActorsPanel&) = delete;

    virtual void ListenToMessage(MessageT message, void* parameter);
    void InitPanel();
    void ShowPanel();
    // Actors whose rows have gone leave the cast.
    void RemoveActorsWithoutRows();

private:
    // The installed voices, in the engine's order.
    void FillVoiceMenu();
    void FillActorTable(bool selectFirst);
    void UpdateControls();
    void ShowActor(SInt32 actor);
    OBVoiceSpec VoiceSpecFromControls() const;
    void ApplyVoiceSettings();
    void PreviewSettings();
    bool IsActorNameUnique(const std::string& name, bool includeSelected) const;
    void RenameSelectedActor();
    void AddNewActor();
    void DeleteSelectedActor();

    OMDataIDTable* mTable = nullptr;
    LPopupButton* mVoicePopup = nullptr;
    LPopupButton* mSpeedPopup = nullptr;
    LPopupButton* mPitchPopup = nullptr;
    LEditText* mNameField = nullptr;
    LControlPane* mPreviewButton = nullptr;
    SInt32 mShownActor = -1;
    OMSpeechEditSheet& mSheet;
};
