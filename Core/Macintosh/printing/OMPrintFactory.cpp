/*
 * Supplies the platform's printing objects: print areas, sessions and default specs. Default specs
 * are made from one shared record, which is set up with the document paper derived from the
 * default printer's paper.
 */
#include "Core/Macintosh/printing/OMPrintFactory.h"

#include "Core/Common/values/OBUnits.h"
#include "Core/Macintosh/printing/OMPrintArea.h"
#include "Core/Macintosh/printing/OMPrintSession.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"

namespace {

[[maybe_unused]] const auto* sInstalledPrintFactory = new OMPrintFactory;

constexpr double kDocumentMarginInches = 0.4;

Printing::PrintRecord& DefaultPrintRecord()
{
    // Built on the first call, so the default printer's paper is not asked for during static
    // initialization.
    static Printing::PrintRecord record = [] {
        Printing::PrintRecord made;
        made.SetPaper(OMPrintFactory::MakeDocumentPaper(Printing::DefaultPrinterPaper()));
        return made;
    }();
    return record;
}

} // namespace

std::unique_ptr<OBPrintAreaImp> OMPrintFactory::NewPrintAreaImp()
{
    return std::make_unique<OMPrintArea>();
}

std::shared_ptr<OBPrintSpecImp> OMPrintFactory::NewDefaultPrintSpec()
{
    return std::make_shared<OMPrintSpec>(DefaultPrintRecord());
}

std::unique_ptr<OBPrintSessionImp> OMPrintFactory::NewPrintSessionImp(const OBPrintSpec& spec)
{
    auto* platformSpec = dynamic_cast<OMPrintSpec*>(spec.GetImp());
    // Settings of another platform yield no session, so callers must be ready for null.
    if (!platformSpec)
        return nullptr;
    return std::make_unique<OMPrintSession>(platformSpec->GetPrintRecord());
}

Printing::Paper OMPrintFactory::MakeDocumentPaper(const Printing::Paper& printerPaper)
{
    // The copy keeps the printer's paper size and side margins; just the identity and the top and
    // bottom margins change.
    Printing::Paper paper = printerPaper;
    paper.id = "com.ombrel.documentpaper";
    paper.name = "Ombrel Document Paper";
    paper.margins.top = OBInchesToPoints(kDocumentMarginInches);
    paper.margins.bottom = OBInchesToPoints(kDocumentMarginInches);
    return paper;
}
