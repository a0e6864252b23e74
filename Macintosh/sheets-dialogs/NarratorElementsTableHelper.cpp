/*
 * Builds the text from the panel's entry at the time of the call, adding the mark directly after
 * the name when mSkipped is 0.
 */
#include "Macintosh/sheets-dialogs/NarratorElementsTableHelper.h"

#include "Macintosh/sheets-dialogs/OMSpeechEditNarratorPanel.h"

namespace {

// Mac OS Roman.
constexpr char kCheckMark = '\xC3';

} // namespace

std::string NarratorElementsTableHelper::GetText(SInt32 identifier)
{
    const OMSpeechElementEntry* entry = mPanel.EntryAt(identifier);
    if (!entry)
        return {};
    std::string text = entry->mElement.GetDisplayName();
    if (entry->mSkipped == 0)
        text += kCheckMark;
    return text;
}
