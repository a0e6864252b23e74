// Prints a scene pane's scenes: the print dialog on the manager's own print settings, then the printer that the
// caller makes over the job.
#pragma once

#include "Common/script-document/printing/OBScenePrinter.h"
#include "Core/Common/printing/OBPrintMgr.h"

#include <functional>
#include <memory>

class OBDocument;

class OBScenePrintMgr : public OBPrintMgr {
public:
    using PrinterMaker = std::function<std::unique_ptr<OBScenePrinter>(const OBPrintContext&)>;

    // The document must outlive the manager; it names the print dialog.
    OBScenePrintMgr(const OBPrintSpec& spec, OBDocument& document, PrinterMaker makePrinter)
        : OBPrintMgr(spec, 0), mDocument(document), mMakePrinter(std::move(makePrinter))
    {
    }

protected:
    bool Prepare(int /*request*/) override { return RunPrintDialog(mDocument); }
    // False when there was nothing to print or the job failed.
    bool DoPrint() override;

private:
    OBDocument& mDocument;
    PrinterMaker mMakePrinter;
};
