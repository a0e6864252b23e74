/*
 * Hands out the installed export factory, and throws with code -1 when there is none, so callers
 * get a reference without a null check.
 */
#include "Common/OBAvidXMLExportFactory.h"

#include "Core/Common/OBException.h"

OBAvidXMLExportFactory& OBAvidXMLExportFactory::Get()
{
    if (Instance() == nullptr)
        throw OBException("The export for script-based editing is not installed", -1);
    return *Instance();
}
