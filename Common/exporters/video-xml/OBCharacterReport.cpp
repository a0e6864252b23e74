/*
 * Holds the installed report in a function-local static that is never null. Install destroys the
 * report it replaces, which ends references taken from Get.
 */
#include "Common/exporters/video-xml/OBCharacterReport.h"

namespace {

std::unique_ptr<OBCharacterReport>& Installed()
{
    static std::unique_ptr<OBCharacterReport> installed = std::make_unique<OBNullCharacterReport>();
    return installed;
}

} // namespace

OBCharacterReport& OBCharacterReport::Get()
{
    return *Installed();
}

void OBCharacterReport::Install(std::unique_ptr<OBCharacterReport> report)
{
    Installed() = report != nullptr ? std::move(report) : std::make_unique<OBNullCharacterReport>();
}
