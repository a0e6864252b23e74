/*
 * Loads the cast report's settings into the sheet's controls when built and copies them back in
 * ApplyToPrefs. The two mirror each other, so an option added to one needs its counterpart in the
 * other.
 */
#include "Macintosh/report-sheets/OMCastReportSheet.h"

#include "Common/script-reports/OBCastReportPrefs.h"
#include "platform/framework/LControls.h"

#include <memory>

namespace {

// As in the character list, by name, most and fewest scenes first, most and fewest speaking scenes first.
constexpr std::int32_t kAsInList = 114;
constexpr std::int32_t kByName = 115;

} // namespace

OMCastReportSheet::OMCastReportSheet(LWindow& parent)
    : OMSortedReportSheet(kViewID, parent, {kByName, kByName + 1, kAsInList, kByName + 2, kByName + 3, kByName + 4},
                          kByName)
{
    // Must come before the lines below: they read the record through mPrefs, which this sheet has
    // to fill itself.
    mPrefs = std::make_shared<OBCastReportPrefs>();
    ShowSortChoice(Prefs().GetSortChoice());
    ShowFont();
    GetPane<LControlPane>(kAppearances).SetValue(Prefs().GetAppearances() ? 1 : 0);
    GetPane<LControlPane>(kLines).SetValue(Prefs().GetLines() ? 1 : 0);
    GetPane<LControlPane>(kDialogue).SetValue(Prefs().GetDialogue() ? 1 : 0);
}

void OMCastReportSheet::ApplyToPrefs()
{
    Prefs().SetSortChoice(ChosenSort());
    ApplyFont();
    Prefs().SetAppearances(GetPane<LControlPane>(kAppearances).GetValue() != 0);
    Prefs().SetLines(GetPane<LControlPane>(kLines).GetValue() != 0);
    Prefs().SetDialogue(GetPane<LControlPane>(kDialogue).GetValue() != 0);
}

OBCastReportPrefs& OMCastReportSheet::Prefs() const
{
    // The unchecked cast holds because the constructor makes the record of this very type.
    return static_cast<OBCastReportPrefs&>(*mPrefs);
}
