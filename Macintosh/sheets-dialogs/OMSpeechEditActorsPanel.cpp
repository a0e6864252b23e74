/*
 * Edits the speech sheet's actors in place: name, voice, speed and pitch of the one selected in
 * the table. A row's ID is the actor's index, so adding or deleting an actor refills the table.
 * Each message ends in UpdateControls, which loads the controls only when the selected index
 * differs from mShownActor; whatever puts another actor at the same index must reset it to -1, as
 * FillActorTable does.
 */
#include "Macintosh/sheets-dialogs/OMSpeechEditActorsPanel.h"

#include "Common/script-text/characters/OBActor.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Core/Common/text-services/speech/OBTextToSpeechEngine.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/sheets-dialogs/ActorListTableHelper.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LControls.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDeleteQuestion = 381;
constexpr std::int32_t kNewActorStem = 382;
constexpr std::int32_t kDeleteConfirmed = 0;
constexpr std::size_t kLongestName = 255;
// The speed and pitch menus list the steps from the slowest and lowest, the first item being step 0.
constexpr SInt32 kFirstStepItem = 1;

} // namespace

void OMSpeechEditActorsPanel::InitPanel()
{
    const ResIDT panel = OMSpeechEditSheet::kActorsPanel;
    mSpeedPopup = &mSheet.PanelPane<LPopupButton>(panel, kSpeedID);
    mPitchPopup = &mSheet.PanelPane<LPopupButton>(panel, kPitchID);
    mPreviewButton = &mSheet.PanelPane<LControlPane>(panel, kPreviewID);
    mVoicePopup = &mSheet.PanelPane<LPopupButton>(panel, kVoiceID);
    // Filled before any actor is shown, since ShowActor finds the voice by its name in this menu.
    FillVoiceMenu();
    mTable = &OMSetUpIDTable(mSheet, panel, kTableID, std::make_unique<ActorsTableHelper>(mSheet));
    mNameField = &mSheet.PanelPane<LEditText>(panel, kNameID);
    FillActorTable(true);
}

void OMSpeechEditActorsPanel::FillVoiceMenu()
{
    const StStopBroadcasting quiet(*mVoicePopup);
    // Without a speech engine the menu gets no items.
    if (const OBTextToSpeechEngine* engine = OMSpeechEditSheet::GetEngine())
        for (const std::string& voice : engine->Voices(0, 0))
            mVoicePopup->AppendMenuItem(engine->VoiceName(voice));
    mVoicePopup->Refresh();
}

void OMSpeechEditActorsPanel::FillActorTable(bool selectFirst)
{
    const std::size_t count = mSheet.Actors().size();
    OMFillIDTable(*mTable, count);
    // The last row is chosen after an addition, as new actors go to the end. The selection is
    // quiet, so the controls follow only with the next UpdateControls.
    if (count > 0)
        OMSelectIDQuietly(*mTable, selectFirst ? 0 : static_cast<SInt32>(count - 1));
    // The rows are numbered anew: the row selected may hold another actor than the one shown.
    mShownActor = -1;
}

void OMSpeechEditActorsPanel::UpdateControls()
{
    // The Delete button is looked up in the whole sheet and may be missing, hence the null check
    // below.
    LPane* deleteButton = mSheet.FindPaneByID(OMSpeechEditSheet::kDeleteID);
    const SInt32 selected = mTable->GetSelectedID();
    if (selected >= 0 && selected != mShownActor)
        ShowActor(selected);
    for (LPane* pane : {deleteButton, static_cast<LPane*>(mNameField), static_cast<LPane*>(mVoicePopup),
                        static_cast<LPane*>(mPitchPopup), static_cast<LPane*>(mSpeedPopup), static_cast<LPane*>(mPreviewButton)})
        if (pane)
            OMEnableWhen(*pane, selected >= 0);
}

void OMSpeechEditActorsPanel::ShowActor(SInt32 actor)
{
    mShownActor = actor;
    const OBActor& shown = mSheet.ActorAt(actor);
    std::string name = shown.GetName();
    if (name.size() > kLongestName)
        name.resize(kLongestName);
    mNameField->SetDescriptor(name);
    // Each menu would otherwise report its change, and ListenToMessage would write all three
    // settings to the actor while some still show the previous one.
    const StStopBroadcasting quietVoice(*mVoicePopup);
    const StStopBroadcasting quietPitch(*mPitchPopup);
    const StStopBroadcasting quietSpeed(*mSpeedPopup);
    const std::string voiceName = OMSpeechEditSheet::VoiceNameOf(shown.GetVoiceSpec().mMacVoice);
    for (SInt32 item = 1; item <= mVoicePopup->GetMenuItemCount(); ++item)
        if (mVoicePopup->GetMenuItemText(item) == voiceName) {
            mVoicePopup->SetValue(item);
            break;
        }
    // Step 2 is menu item 3; VoiceSpecFromControls takes the 1 off again.
    mPitchPopup->SetValue(shown.GetVoiceSpec().mPitch + kFirstStepItem);
    mSpeedPopup->SetValue(shown.GetVoiceSpec().mRate + kFirstStepItem);
}

void OMSpeechEditActorsPanel::ShowPanel()
{
    LCommander::SwitchTarget(mTable);
    UpdateControls();
}

void OMSpeechEditActorsPanel::ListenToMessage(MessageT message, void*)
{
    switch (message) {
    case kVoiceID:
    case kSpeedID:
    case kPitchID:
        // Any one change stores all three settings, then lets them be heard.
        ApplyVoiceSettings();
        PreviewSettings();
        break;
    case kPreviewID: PreviewSettings(); break;
    case kNameID: RenameSelectedActor(); break;
    case kNewID: AddNewActor(); break;
    case OMSpeechEditSheet::kDeleteID: DeleteSelectedActor(); break;
    default: break;
    }
    // Needed after adding and deleting, which select a row without a message. After a change of
    // voice it reloads nothing, as the same actor is still shown.
    UpdateControls();
}

OBVoiceSpec OMSpeechEditActorsPanel::VoiceSpecFromControls() const
{
    const std::string voiceName = mVoicePopup->GetMenuItemText(mVoicePopup->GetValue());
    return OBVoiceSpec(OMSpeechEditSheet::VoiceIdOf(voiceName), mSpeedPopup->GetValue() - kFirstStepItem,
                       mPitchPopup->GetValue() - kFirstStepItem, 0, 2);
}

void OMSpeechEditActorsPanel::ApplyVoiceSettings()
{
    if (const SInt32 selected = mTable->GetSelectedID(); selected >= 0)
        mSheet.ActorAt(selected).SetVoiceSpec(VoiceSpecFromControls());
}

void OMSpeechEditActorsPanel::PreviewSettings()
{
    // Speaks what the controls show, not what the actor holds, so it needs no selected row.
    OMSpeechEditSheet::Preview(mVoicePopup->GetMenuItemText(mVoicePopup->GetValue()), VoiceSpecFromControls());
}

bool OMSpeechEditActorsPanel::IsActorNameUnique(const std::string& name, bool includeSelected) const
{
    if (name.empty())
        return false;
    const auto& actors = mSheet.Actors();
    const SInt32 selected = mTable->GetSelectedID();
    for (std::size_t index = 0; index < actors.size(); ++index) {
        // A rename leaves out the selected actor, which would otherwise clash with itself; a new
        // name is checked against all. An empty name counts as not unique.
        const bool skipped = !includeSelected && static_cast<SInt32>(index) == selected;
        if (!skipped && actors[index].GetName() == name)
            return false;
    }
    return true;
}

void OMSpeechEditActorsPanel::RenameSelectedActor()
{
    const SInt32 selected = mTable->GetSelectedID();
    if (selected < 0)
        return;
    const std::string name = mNameField->GetDescriptor();
    OBActor& actor = mSheet.ActorAt(selected);
    // An unchanged name is refused with a beep like a taken or empty one. The text stays in the
    // field, since mShownActor still matches and nothing reloads it.
    if (name == actor.GetName() || !IsActorNameUnique(name, false)) {
        OBUserInteraction::Get().Beep();
        return;
    }
    actor.SetName(name);
    mTable->RefreshID(selected);
}

void OMSpeechEditActorsPanel::AddNewActor()
{
    // Numbering starts at the count of actors: with three, the stem is tried with 3, then 4 if
    // that is taken. It ends because only finitely many names are in use.
    std::size_t number = mSheet.Actors().size();
    std::string name;
    do {
        name = OBOmbrelString(kNewActorStem) + std::to_string(number++);
    } while (!IsActorNameUnique(name, true));
    std::vector<OBActor> defaults;
    OBActor::MakeDefaultActors(defaults);
    // Without a speech engine there is no default cast to take a voice from.
    mSheet.Actors().emplace_back(name, defaults.empty() ? OBVoiceSpec() : defaults.front().GetVoiceSpec());
    // Selects the new actor in the last row, ready for its name to be typed.
    FillActorTable(false);
    LCommander::SwitchTarget(mNameField);
}

void OMSpeechEditActorsPanel::DeleteSelectedActor()
{
    const SInt32 selected = mTable->GetSelectedID();
    if (selected < 0)
        return;
    if (OBShowAlert(OBOmbrelString(kDeleteQuestion), {}, 1, OBDialogTypeNote) != kDeleteConfirmed)
        return;
    auto& actors = mSheet.Actors();
    // Unlike a row taken from the table alone, this moves the later actors down at once, so the
    // table is refilled straight away.
    actors.erase(actors.begin() + selected);
    FillActorTable(true);
}

// Drops the actors whose rows are gone from the table, which InitPanel must have set. Going from
// the last keeps the lower indices valid: with five actors and rows 0, 2 and 4, actor 3 goes, then
// 1. Going upwards, removing 1 would move actor 3 to index 2, where a row exists, and it would
// stay. The remaining rows are not renumbered here.
void OMSpeechEditActorsPanel::RemoveActorsWithoutRows()
{
    auto& actors = mSheet.Actors();
    for (auto index = static_cast<SInt32>(actors.size()) - 1; index >= 0; --index)
        if (mTable->FindCellForID(index).IsNull())
            actors.erase(actors.begin() + index);
}
