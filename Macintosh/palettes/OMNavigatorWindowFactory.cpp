/*
 * Gives the caller a newly built navigator palette to own.
 */
#include "Macintosh/palettes/OMNavigatorWindowFactory.h"

#include "Macintosh/palettes/OMNavigatorWindow.h"

std::unique_ptr<OBNavigatorWindow> OMNavigatorWindowFactory::Create()
{
    return std::make_unique<OMNavigatorWindow>();
}
