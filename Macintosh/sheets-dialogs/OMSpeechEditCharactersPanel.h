// The casting sheet's Characters panel: the script's characters, and the actor who speaks the selected one's lines.
#pragma once

#include "platform/LBroadcaster.h"

class LControlPane;
class OMDataIDTable;
class OMSpeechEditSheet;

class OMSpeechEditCharactersPanel {
public:
    static constexpr PaneIDT kCharacterTableID = FourCC("CHTB");
    static constexpr PaneIDT kActorTableID = FourCC("ACTB");
    static constexpr PaneIDT kPreviewID = FourCC("PREV");
    static constexpr MessageT msg_CharacterSelected = FourCC("SLCH");
    static constexpr MessageT msg_ActorSelected = FourCC("SLAC");

    explicit OMSpeechEditCharactersPanel(OMSpeechEditSheet& sheet) : mSheet(sheet) {}
    virtual ~OMSpeechEditCharactersPanel() = default;
    OMSpeechEditCharactersPanel(const OMSpeechEditCharactersPanel&) = delete;
    OMSpeechEditCharactersPanel& operator=(const OMSpeechEditCharactersPanel&) = delete;

    virtual void ListenToMessage(MessageT message, void* parameter);
    void InitPanel();
    // Actors added, renamed or deleted on the actors panel show; no actor row stays selected.
    void ShowPanel();

private:
    void FillActorTable();
    void FillCharacterTable();
    void SelectActorOfCharacter(SInt32 character);
    void UpdatePreviewButton();

    OMDataIDTable* mCharacterTable = nullptr;
    OMDataIDTable* mActorTable = nullptr;
    LControlPane* mPreviewButton = nullptr;
    OMSpeechEditSheet& mSheet;
};
