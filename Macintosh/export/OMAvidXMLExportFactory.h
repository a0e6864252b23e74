// Makes the program's export of a script's characters, its report documents kept by the application.
#pragma once

#include "Common/exporters/video-xml/OBAvidXMLExportFactory.h"

class OMAvidXMLExportFactory : public OBAvidXMLExportFactory {
public:
    std::unique_ptr<OBAvidXMLExport> Create(OBSPText& text, const std::string& documentName,
                                            const OBDirectorySpec& folder) override;
};
