#include "Macintosh/report-sheets/OMLocationReportSheet.h"

#include "Common/script-reports/OBLocationReportPrefs.h"

namespace {

// Scene order, by location, most and fewest scenes first, by scene intro, by time of day.
constexpr std::int32_t kFirstLocationOrder = 87;
constexpr std::int32_t kByLocation = 88;

} // namespace

OMLocationReportSheet::OMLocationReportSheet(LWindow& parent)
    : OMSortOnlyReportSheet(kViewID, parent,
                            {kFirstLocationOrder, kFirstLocationOrder + 1, kFirstLocationOrder + 2,
                             kFirstLocationOrder + 3, kFirstLocationOrder + 4, kFirstLocationOrder + 5},
                            kByLocation, std::make_shared<OBLocationReportPrefs>())
{
}
