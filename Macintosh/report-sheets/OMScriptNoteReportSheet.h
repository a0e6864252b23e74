// The script note report's sheet: the script's note definitions, the unticked ones left out of the report.
#pragma once

#include "Macintosh/report-sheets/OMCheckListReportSheet.h"

class OBScriptNoteReportPrefs;
class OBSPText;

class OMScriptNoteReportSheet : public OMCheckListReportSheet {
public:
    static constexpr ResIDT kViewID = 9001;
    static constexpr PaneIDT kNotesList = FourCC("NOTS");

    // A definition is unticked when the record leaves out its ID, as the report does.
    OMScriptNoteReportSheet(LWindow& parent, OBSPText& source);

protected:
    // Only the definitions the script still has are stored.
    void ApplyToPrefs() override;

private:
    OBScriptNoteReportPrefs& Prefs() const;
};
