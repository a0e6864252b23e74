/*
 * Passes entry 88, the sort by location, as the default order.
 */
#include "Common/script-reports/OBLocationReportPrefs.h"

#include "Core/Common/strings/OBStringResourceMgr.h"

OBLocationReportPrefs::OBLocationReportPrefs() : OBSortedReportPrefs(kStoreKey, OBGetResString({"Ombrel", 88})) {}
