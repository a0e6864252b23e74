/*
 * Chooses the narrating actor and the script elements to be read aloud. While the panel is in use,
 * the choices live in the voice table's selection and in mEntries, whose indexes are the element
 * table's row identifiers. A click on an element flips its entry, and StoreNarrator writes both
 * choices to the voice preferences when the panel is hidden. The voice table is filled again at
 * each showing, but the elements are loaded only in InitPanel, so later showings keep the flags in
 * mEntries.
 */
#include "Macintosh/sheets-dialogs/OMSpeechEditNarratorPanel.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/sheets-dialogs/ActorListTableHelper.h"
#include "Macintosh/sheets-dialogs/NarratorElementsTableHelper.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LControls.h"

#include <algorithm>

// The first base takes its lists from the sheet argument because mSheet, a member of the second
// base, is not yet bound. The sheet must already have its text reference by then.
OMSpeechEditNarratorPanel::OMSpeechEditNarratorPanel(OMSpeechEditSheet& sheet)
    : OBSpeechEditNarratorPanel(sheet.GetText().Elements(), sheet.Actors(), sheet.VoicePrefs()), OMSpeechEditPanel(sheet)
{
}

void OMSpeechEditNarratorPanel::AddElementEntry(std::size_t index, bool read)
{
    // The flag is the reverse of the argument: an element that is read gets 0, one that is not
    // gets 1.
    mEntries.push_back({mElements.GetElements().at(index), read ? 0 : 1});
}

bool OMSpeechEditNarratorPanel::IsElementSkipped(std::size_t index) const
{
    return mEntries.at(index).mSkipped != 0;
}

const OMSpeechElementEntry* OMSpeechEditNarratorPanel::EntryAt(SInt32 identifier) const
{
    if (identifier < 0 || static_cast<std::size_t>(identifier) >= mEntries.size())
        return nullptr;
    // Points into mEntries, so it is good only until the entries are next filled.
    return &mEntries[static_cast<std::size_t>(identifier)];
}

void OMSpeechEditNarratorPanel::InitPanel()
{
    const ResIDT panel = OMSpeechEditSheet::kNarratorPanel;
    mVoiceTable = &OMSetUpIDTable(mSheet, panel, kVoiceTableID, std::make_unique<NarratorActorListTableHelper>(mSheet));
    mElementTable = &OMSetUpIDTable(mSheet, panel, kElementTableID, std::make_unique<NarratorElementsTableHelper>(*this));
    mElementTable->SetClickMessage(msg_ElementClicked);
    mElementTable->SetDrawsCheckMarks(true);
    mPreviewButton = &mSheet.PanelPane<LControlPane>(panel, kPreviewID);
    FillVoiceTable();
    FillElementTable();
}

void OMSpeechEditNarratorPanel::FillElementTable()
{
    // AddElementEntry only appends, so entries left from an earlier fill would stay in front of
    // the new ones.
    mEntries.clear();
    LoadSkippedElements();
    OMFillIDTable(*mElementTable, mEntries.size());
    if (!mEntries.empty())
        OMSelectIDQuietly(*mElementTable, 0);
}

void OMSpeechEditNarratorPanel::FillVoiceTable()
{
    const std::string narratorActor = mVoicePrefs.GetNarrator().ActorName();
    OMFillIDTable(*mVoiceTable, mActors.size());
    // Without this test, an actor with an empty name would be selected for a narrator who has no
    // actor.
    if (narratorActor.empty())
        return;
    for (std::size_t index = 0; index < mActors.size(); ++index)
        if (mActors[index].GetName() == narratorActor)
            OMSelectIDQuietly(*mVoiceTable, static_cast<SInt32>(index));
}

void OMSpeechEditNarratorPanel::ShowPanel()
{
    LCommander::SwitchTarget(mVoiceTable);
    FillVoiceTable();
    UpdatePreviewButton();
}

void OMSpeechEditNarratorPanel::ListenToMessage(MessageT message, void*)
{
    const SInt32 actor = mVoiceTable->GetSelectedID();
    if (message == msg_ElementClicked) {
        const SInt32 entry = mElementTable->GetSelectedID();
        if (EntryAt(entry)) {
            std::int32_t& skipped = mEntries[static_cast<std::size_t>(entry)].mSkipped;
            // Only the entry changes here; the voice preferences learn of it in StoreNarrator.
            skipped = skipped == 0 ? 1 : 0;
            mElementTable->RefreshID(entry);
        }
    } else if (message == kPreviewID && actor >= 0) {
        mSheet.PreviewActor(actor);
    }
    UpdatePreviewButton();
}

void OMSpeechEditNarratorPanel::UpdatePreviewButton()
{
    OMEnableWhen(*mPreviewButton, mVoiceTable->GetSelectedID() >= 0);
}

void OMSpeechEditNarratorPanel::StoreNarrator()
{
    OBCharacter narrator(OBVoicePrefs::kNarratorName);
    const SInt32 actor = mVoiceTable->GetSelectedID();
    const std::string before = mVoicePrefs.GetNarrator().ActorName();
    // A narrator whose actor is not in the cast had no row to show: with none chosen, it keeps that actor.
    const bool unlisted = std::none_of(mActors.begin(), mActors.end(),
                                       [&](const OBActor& listed) { return listed.GetName() == before; });
    // A selected row wins. With no selection, a former actor "Anna" who is missing from the cast
    // is kept, while an "Anna" who is still listed gives an empty name.
    narrator.SetActorName(actor >= 0 ? mSheet.ActorAt(actor).GetName() : unlisted ? before : std::string());
    mVoicePrefs.SetNarrator(narrator);
    StoreSkippedElements();
}
