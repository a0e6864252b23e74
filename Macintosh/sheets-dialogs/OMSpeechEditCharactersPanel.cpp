/*
 * Casts the script's characters from two tables whose row identifiers are indexes into the sheet's
 * character and actor lists. Choosing a character selects the row of its actor, and choosing an
 * actor writes that actor's name into the selected character at once. The name is the only link
 * between the two lists, so the actor is looked up again whenever a character is picked. InitPanel
 * must run first, since it sets the table and button pointers the other methods use.
 */
#include "Macintosh/sheets-dialogs/OMSpeechEditCharactersPanel.h"

#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/sheets-dialogs/ActorListTableHelper.h"
#include "Macintosh/sheets-dialogs/CharacterListTableHelper.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LControls.h"

#include <algorithm>

void OMSpeechEditCharactersPanel::InitPanel()
{
    const ResIDT panel = OMSpeechEditSheet::kCharactersPanel;
    mCharacterTable = &OMSetUpIDTable(mSheet, panel, kCharacterTableID, std::make_unique<CharacterListTableHelper>(mSheet));
    mActorTable = &OMSetUpIDTable(mSheet, panel, kActorTableID, std::make_unique<ActorListTableHelper>(mSheet));
    mPreviewButton = &mSheet.PanelPane<LControlPane>(panel, kPreviewID);
    // Actors go in first: FillCharacterTable selects character 0 and then its actor's row, which
    // has to exist by then.
    FillActorTable();
    FillCharacterTable();
    UpdatePreviewButton();
}

void OMSpeechEditCharactersPanel::FillActorTable()
{
    OMFillIDTable(*mActorTable, mSheet.Actors().size());
}

void OMSpeechEditCharactersPanel::FillCharacterTable()
{
    const std::size_t count = mSheet.Characters().size();
    OMFillIDTable(*mCharacterTable, count);
    // With no characters, at(0) in SelectActorOfCharacter would throw.
    if (count == 0)
        return;
    OMSelectIDQuietly(*mCharacterTable, 0);
    SelectActorOfCharacter(0);
}

void OMSpeechEditCharactersPanel::SelectActorOfCharacter(SInt32 character)
{
    const std::string actorName = mSheet.Characters().at(static_cast<std::size_t>(character)).ActorName();
    const auto& actors = mSheet.Actors();
    const auto found = std::find_if(actors.begin(), actors.end(),
                                    [&](const OBActor& actor) { return actor.GetName() == actorName; });
    // The third actor in the cast gives 2; a name that no actor has gives -1, which clears the
    // selection.
    OMSelectIDQuietly(*mActorTable, found == actors.end() ? -1 : static_cast<SInt32>(found - actors.begin()));
}

void OMSpeechEditCharactersPanel::ShowPanel()
{
    LCommander::SwitchTarget(mCharacterTable);
    FillActorTable();
}

void OMSpeechEditCharactersPanel::ListenToMessage(MessageT message, void*)
{
    const SInt32 character = mCharacterTable->GetSelectedID();
    const SInt32 actor = mActorTable->GetSelectedID();
    switch (message) {
    case msg_ActorSelected:
        // A negative identifier counts as no selection, and the name is written only when both
        // tables have one.
        if (character >= 0 && actor >= 0)
            mSheet.Characters().at(static_cast<std::size_t>(character)).SetActorName(mSheet.ActorAt(actor).GetName());
        break;
    case msg_CharacterSelected:
        if (character >= 0)
            SelectActorOfCharacter(character);
        break;
    case kPreviewID:
        if (actor >= 0)
            mSheet.PreviewActor(actor);
        break;
    default: break;
    }
    UpdatePreviewButton();
}

void OMSpeechEditCharactersPanel::UpdatePreviewButton()
{
    OMEnableWhen(*mPreviewButton, mActorTable->GetSelectedID() >= 0);
}
