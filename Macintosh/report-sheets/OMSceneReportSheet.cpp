#include "Macintosh/report-sheets/OMSceneReportSheet.h"

#include "Common/script-reports/OBSceneReportPrefs.h"

namespace {

// Script order, by heading, shortest and longest first.
constexpr std::int32_t kScriptOrder = 101;

} // namespace

OMSceneReportSheet::OMSceneReportSheet(LWindow& parent)
    : OMSortOnlyReportSheet(kViewID, parent, {kScriptOrder, kScriptOrder + 1, kScriptOrder + 2, kScriptOrder + 3},
                            kScriptOrder, std::make_shared<OBSceneReportPrefs>())
{
}
