// The scene report's settings: the text of the sort order chosen.
#pragma once

#include "Common/script-reports/OBSortedReportPrefs.h"

class OBSceneReportPrefs : public OBSortedReportPrefs {
public:
    static constexpr const char* kStoreKey = "ScrT";

    // No order chosen unless the settings hold one.
    OBSceneReportPrefs();
};
