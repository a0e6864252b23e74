// The casting sheet's Characters panel: the script's characters, and the actor who speaks the selected one's lines.
#pragma once

#include "Macintosh/sheets-dialogs/OMSpeechEditPanel.h"
#include "platform/framework/LPane.h"

class LControlPane;
class OMDataIDTable;
class OMSpeechEditCharactersPanel : public OMSpeechEditPanel {
public:
    static constexpr PaneIDT kCharacterTableID = FourCC("CHTB");
    static constexpr PaneIDT kActorTableID = FourCC("ACTB");
    static constexpr PaneIDT kPreviewID = FourCC("PREV");
    static constexpr MessageT msg_CharacterSelected = FourCC("SLCH");
    static constexpr MessageT msg_ActorSelected = FourCC("SLAC");

    using OMSpeechEditPanel::OMSpeechEditPanel;

    void ListenToMessage(MessageT message, void* parameter) override;
    void InitPanel() override;
    // Actors added, renamed or deleted on the actors panel show; no actor row stays selected.
    void ShowPanel() override;

private:
    void FillActorTable();
    void FillCharacterTable();
    void SelectActorOfCharacter(SInt32 character);
    void UpdatePreviewButton();

    OMDataIDTable* mCharacterTable = nullptr;
    OMDataIDTable* mActorTable = nullptr;
    LControlPane* mPreviewButton = nullptr;
};
