// The location report's settings: the text of the sort order chosen.
#pragma once

#include "Common/script-reports/OBSortedReportPrefs.h"

class OBLocationReportPrefs : public OBSortedReportPrefs {
public:
    static constexpr const char* kStoreKey = "LorT";

    // By location unless the settings hold another order.
    OBLocationReportPrefs();
};
