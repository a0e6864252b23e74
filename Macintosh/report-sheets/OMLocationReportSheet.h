// The location report's sheet: its sort order and font.
#pragma once

#include "Macintosh/report-sheets/OMSortOnlyReportSheet.h"

class OMLocationReportSheet : public OMSortOnlyReportSheet {
public:
    static constexpr ResIDT kViewID = 9000;

    explicit OMLocationReportSheet(LWindow& parent);
};
