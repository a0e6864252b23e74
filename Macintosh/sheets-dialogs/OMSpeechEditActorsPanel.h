// The casting sheet's Actors panel: the cast itself, each actor's name, voice, speed and pitch.
#pragma once

#include "Core/Common/values/OBVoiceSpec.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditPanel.h"
#include "platform/framework/LPane.h"

#include <string>

class LControlPane;
class LEditText;
class LPopupButton;
class OMDataIDTable;
// The sheet builds this panel in its initialiser list before its own text reference is bound, so
// construction may keep the sheet reference but must not ask it for the actors. Work on the cast
// belongs in InitPanel or later.
class OMSpeechEditActorsPanel : public OMSpeechEditPanel {
public:
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kVoiceID = FourCC("VOIC");
    static constexpr PaneIDT kSpeedID = FourCC("SPED");
    static constexpr PaneIDT kPitchID = FourCC("PICH");
    static constexpr PaneIDT kNameID = FourCC("NAME");
    static constexpr PaneIDT kPreviewID = FourCC("PRVW");
    static constexpr PaneIDT kNewID = FourCC("NEWW");

    using OMSpeechEditPanel::OMSpeechEditPanel;

    void ListenToMessage(MessageT message, void* parameter) override;
    void InitPanel() override;
    void ShowPanel() override;
    // Runs when the user leaves this panel, and from the sheet's Accept when this panel is the
    // current one. Accept calls it before comparing the lists, so actors dropped here count as a
    // change to the script.
    void HidePanel() override { RemoveActorsWithoutRows(); }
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
    // Starts at -1 because 0 is already a valid index into the cast.
    SInt32 mShownActor = -1;
};
