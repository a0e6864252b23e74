// The scene report's sheet: its sort order and font.
#pragma once

#include "Macintosh/report-sheets/OMSortOnlyReportSheet.h"

class OMSceneReportSheet : public OMSortOnlyReportSheet {
public:
    static constexpr ResIDT kViewID = 9005;

    explicit OMSceneReportSheet(LWindow& parent);
};
