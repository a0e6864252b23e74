/*
 * Turns the record's excluded notes into unticked rows when built, and the unticked rows back into
 * excluded notes on confirmation.
 */
#include "Macintosh/report-sheets/OMScriptNoteReportSheet.h"

#include "Common/script-reports/OBScriptNoteReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Macintosh/report-sheets/OMScriptNoteDataBrowserItem.h"

#include <memory>
#include <vector>

OMScriptNoteReportSheet::OMScriptNoteReportSheet(LWindow& parent, OBSPText& source)
    : OMCheckListReportSheet(kViewID, parent, kNotesList)
{
    mPrefs = std::make_shared<OBScriptNoteReportPrefs>();
    for (const OBNoteMarker& definition : source.Data().Data().mScriptNoteMgr.GetDefinitions()) {
        auto row = std::make_unique<OMScriptNoteDataBrowserItem>(definition);
        // Ticked state is the reverse of exclusion, and is set before AddRow takes the row away.
        row->SetChecked(!Prefs().IsExcluded(definition.GetID()));
        AddRow(std::move(row));
    }
    ShowFont();
}

void OMScriptNoteReportSheet::ApplyToPrefs()
{
    ApplyFont();
    std::vector<OBNoteMarker> excluded;
    for (const OMCheckedDataBrowserItem* row : Rows())
        if (!row->IsChecked())
            excluded.push_back(static_cast<const OMScriptNoteDataBrowserItem*>(row)->GetDefinition());
    // Replaces the whole stored set, so with every row ticked it becomes empty. The cast above
    // relies on the constructor adding only note rows.
    Prefs().SetExcludedNotes(excluded);
}

OBScriptNoteReportPrefs& OMScriptNoteReportSheet::Prefs() const
{
    return static_cast<OBScriptNoteReportPrefs&>(*mPrefs);
}
