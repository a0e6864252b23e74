/*
 * Prints a document into a PDF context built from its print spec and the target file, leaving the
 * page work to the subclass's Export.
 */
#include "Common/exporters/OBPDFExportObject.h"

#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/printing/OBPDFFactory.h"
#include "Core/Common/printing/OBPrintSpec.h"

namespace {

constexpr std::int32_t kDescriptionString = 227;

} // namespace

OBPDFExportObject::OBPDFExportObject() : OBExportFormat("pdf", kDescriptionString) {}

void OBPDFExportObject::Save(OBDocument* document, const OBFileSpec& file, int)
{
    OBPrintContext job(OBPDFFactory::Get().NewPrintToPDFContext(document->GetPrintSpec(), file));
    // A page that failed has already been shown to the user.
    if (!Export(*document, job))
        throw OBReportedException("The PDF file could not be written.");
    // Reached only after Export succeeds; on failure the throw destroys the job with Finish never
    // called.
    job.Finish();
}
