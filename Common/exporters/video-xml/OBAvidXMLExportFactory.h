// Makes the export of a script's characters for script-based editing; the platform installs the kind it offers.
#pragma once

#include "Core/Common/base/OBAbstractSingleton.h"
#include "Core/Common/files/OBDirectorySpec.h"

#include <memory>
#include <string>

class OBAvidXMLExport;
class OBSPText;

class OBAvidXMLExportFactory : public OBAbstractSingleton<OBAvidXMLExportFactory> {
public:
    // Throws OBException when no factory is installed.
    static OBAvidXMLExportFactory& Get();

    virtual std::unique_ptr<OBAvidXMLExport> Create(OBSPText& text, const std::string& documentName,
                                                    const OBDirectorySpec& folder) = 0;
};
