/*
 * Gets the name from the sheet's ActorAt, without checking the identifier itself.
 */
#include "Macintosh/sheets-dialogs/ActorListTableHelper.h"

#include "Macintosh/sheets-dialogs/OMSpeechEditSheet.h"

std::string ActorListTableHelper::GetText(SInt32 identifier)
{
    return mSheet.ActorAt(identifier).GetName();
}
