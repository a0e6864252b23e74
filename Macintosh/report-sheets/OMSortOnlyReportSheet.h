// A report sheet whose only choices are the sort order and the font.
#pragma once

#include "Macintosh/report-sheets/OMSortedReportSheet.h"

#include <memory>

class OBSortedReportPrefs;

class OMSortOnlyReportSheet : public OMSortedReportSheet {
protected:
    // The record is the sheet's from then on.
    OMSortOnlyReportSheet(ResIDT viewID, LWindow& parent, std::vector<std::int32_t> entries, std::int32_t defaultEntry,
                          std::shared_ptr<OBSortedReportPrefs> prefs);

    void ApplyToPrefs() override;

private:
    OBSortedReportPrefs& mRecord;
};
