/*
 * Gives the caller a newly built inspector to own.
 */
#include "Macintosh/palettes/OMSPIWindowFactory.h"

#include "Macintosh/palettes/OMSPIWindow.h"

std::unique_ptr<OBSPIWindow> OMSPIWindowFactory::Create()
{
    return std::make_unique<OMSPIWindow>();
}
