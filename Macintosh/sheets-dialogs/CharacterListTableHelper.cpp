/*
 * Reads the sheet's characters and the script's Character element on every call, so a row shows
 * the current name and style when it is next asked for.
 */
#include "Macintosh/sheets-dialogs/CharacterListTableHelper.h"

#include "Common/dialogs/OBSpeechEditNarratorPanel.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"

std::string CharacterListTableHelper::GetText(SInt32 identifier)
{
    const auto& characters = mSheet.Characters();
    if (identifier < 0 || static_cast<std::size_t>(identifier) >= characters.size())
        return {};
    const std::string& name = characters[static_cast<std::size_t>(identifier)].GetName();
    const OBElement* character = mSheet.GetText().Elements().GetCharacter();
    // Without a Character element the name stays as it is written.
    const bool allCaps = character && (character->GetFontSpec().GetStyle() & OBFontStyle::AllCaps) != 0;
    return allCaps ? OBSpeechEditNarratorPanel::UpperCased(name) : name;
}
