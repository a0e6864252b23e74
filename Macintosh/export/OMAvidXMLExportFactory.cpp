/*
 * Creates each export with the current application as the commander under which its report
 * document will be made.
 */
#include "Macintosh/export/OMAvidXMLExportFactory.h"

#include "Macintosh/export/OMAvidXMLExport.h"
#include "platform/framework/LApplication.h"

std::unique_ptr<OBAvidXMLExport> OMAvidXMLExportFactory::Create(OBSPText& text, const std::string& documentName,
                                                                const OBDirectorySpec& folder)
{
    return std::make_unique<OMAvidXMLExport>(LApplication::GetCurrent(), text, documentName, folder);
}
