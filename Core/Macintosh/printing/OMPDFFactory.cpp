/*
 * Makes the context that prints a document to a PDF file, from the document's print record and the
 * file's path.
 */
#include "Core/Macintosh/printing/OMPDFFactory.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"
#include "Core/Macintosh/printing/OMPrintToPDFContext.h"

namespace {

// Created during static initialization and never deleted.
[[maybe_unused]] const auto* sInstalledPDFFactory = new OMPDFFactory;

} // namespace

std::unique_ptr<OBPrintContextImp> OMPDFFactory::NewPrintToPDFContext(const OBPrintSpec& document,
                                                                     const OBFileSpec& file)
{
    auto* spec = dynamic_cast<OMPrintSpec*>(document.GetImp());
    // Another platform's spec fails here, whereas OMPrintFactory answers null for a session.
    OB_ASSERT(spec != nullptr, "Core/Macintosh/printing/OMPDFFactory.cpp");
    return std::make_unique<OMPrintToPDFContext>(spec->GetPrintRecord(), file.GetPath());
}
