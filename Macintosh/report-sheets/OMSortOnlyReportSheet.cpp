/*
 * Loads a sort choice and a font from a preferences record when the sheet is built and writes both
 * back when the choices are applied.
 */
#include "Macintosh/report-sheets/OMSortOnlyReportSheet.h"

#include "Common/script-reports/OBSortedReportPrefs.h"

#include <utility>

OMSortOnlyReportSheet::OMSortOnlyReportSheet(ResIDT viewID, LWindow& parent, std::vector<std::int32_t> entries,
                                             std::int32_t defaultEntry, std::shared_ptr<OBSortedReportPrefs> prefs)
    : OMSortedReportSheet(viewID, parent, std::move(entries), defaultEntry), mRecord(*prefs)
{
    // mRecord was bound to the object before this move empties the parameter; mPrefs now keeps
    // that object alive for it.
    mPrefs = std::move(prefs);
    ShowSortChoice(mRecord.GetSortChoice());
    ShowFont();
}

void OMSortOnlyReportSheet::ApplyToPrefs()
{
    mRecord.SetSortChoice(ChosenSort());
    ApplyFont();
}
