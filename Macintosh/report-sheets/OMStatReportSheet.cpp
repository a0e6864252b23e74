/*
 * Moves three section flags and a font between a preferences record and the sheet's controls. The
 * constructor loads them, each change of a section control recomputes whether the default button
 * is enabled, and ApplyToPrefs writes the controls back.
 */
#include "Macintosh/report-sheets/OMStatReportSheet.h"

#include "Common/script-reports/OBStatisticsReportPrefs.h"
#include "platform/framework/LControls.h"

#include <array>
#include <memory>

namespace {

constexpr std::array<PaneIDT, 3> kSections = {OMStatReportSheet::kCharacters, OMStatReportSheet::kScenes,
                                              OMStatReportSheet::kSwearWords};

} // namespace

OMStatReportSheet::OMStatReportSheet(LWindow& parent) : OMReportSheet(kViewID, parent)
{
    // The record must be in mPrefs before the first call of Prefs(), which casts whatever is there
    // without a check.
    mPrefs = std::make_shared<OBStatisticsReportPrefs>();
    GetPane<LControlPane>(kCharacters).SetValue(Prefs().GetIncludeCharacters() ? 1 : 0);
    GetPane<LControlPane>(kScenes).SetValue(Prefs().GetIncludeScenes() ? 1 : 0);
    GetPane<LControlPane>(kSwearWords).SetValue(Prefs().GetIncludeSwearWords() ? 1 : 0);
    ShowFont();
    // The stored flags decide the button's first state, before any control has been clicked.
    EnableForSections();
}

void OMStatReportSheet::ListenToMessage(MessageT message, void* parameter)
{
    // Section controls announce themselves with their pane IDs as messages; these end here and do
    // not reach the base class.
    if (message != kCharacters && message != kScenes && message != kSwearWords) {
        OMReportSheet::ListenToMessage(message, parameter);
        return;
    }
    EnableForSections();
}

void OMStatReportSheet::EnableForSections()
{
    bool anyOn = false;
    for (const PaneIDT section : kSections)
        anyOn = anyOn || GetPane<LControlPane>(section).GetValue() != 0;
    EnableDefaultButton(anyOn);
}

void OMStatReportSheet::ApplyToPrefs()
{
    Prefs().SetIncludeCharacters(GetPane<LControlPane>(kCharacters).GetValue() != 0);
    Prefs().SetIncludeScenes(GetPane<LControlPane>(kScenes).GetValue() != 0);
    Prefs().SetIncludeSwearWords(GetPane<LControlPane>(kSwearWords).GetValue() != 0);
    ApplyFont();
}

OBStatisticsReportPrefs& OMStatReportSheet::Prefs() const
{
    return static_cast<OBStatisticsReportPrefs&>(*mPrefs);
}
