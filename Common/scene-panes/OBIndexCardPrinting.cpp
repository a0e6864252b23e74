/*
 * Keeps the one printing object in a function-local static, made at first use, so Instance has an
 * object to return before anything is installed.
 */
#include "Common/scene-panes/OBIndexCardPrinting.h"

namespace {

std::unique_ptr<OBIndexCardPrinting>& Installed()
{
    static std::unique_ptr<OBIndexCardPrinting> printing = std::make_unique<OBIndexCardPrinting>();
    return printing;
}

} // namespace

OBIndexCardPrinting& OBIndexCardPrinting::Instance()
{
    return *Installed();
}

void OBIndexCardPrinting::Install(std::unique_ptr<OBIndexCardPrinting> printing)
{
    // The replaced printing is destroyed here, so a reference kept from Instance does not outlive
    // this call.
    Installed() = printing ? std::move(printing) : std::make_unique<OBIndexCardPrinting>();
}
