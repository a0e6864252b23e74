/*
 * Hands the base record its store key and an empty default.
 */
#include "Common/script-reports/OBSceneReportPrefs.h"

OBSceneReportPrefs::OBSceneReportPrefs() : OBSortedReportPrefs(kStoreKey, {}) {}
