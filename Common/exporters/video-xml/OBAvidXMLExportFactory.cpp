/*
 * Hands out the one installed export factory and throws when the platform has installed none.
 */
#include "Common/exporters/video-xml/OBAvidXMLExportFactory.h"

#include "Core/Common/base/OBException.h"

OBAvidXMLExportFactory& OBAvidXMLExportFactory::Get()
{
    if (Instance() == nullptr)
        throw OBException("The export for script-based editing is not installed", -1);
    return *Instance();
}
