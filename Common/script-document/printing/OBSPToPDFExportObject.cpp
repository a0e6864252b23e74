#include "Common/script-document/printing/OBSPToPDFExportObject.h"

#include "Common/script-document/printing/OBPrintScript.h"
#include "Common/script-document/OBSPDocument.h"
#include "Core/Common/printing/OBPrintSpec.h"

bool OBSPToPDFExportObject::Export(OBDocument& document, OBPrintContext& job)
{
    // The print object hides notes and omitted scenes and holds the text laid out for output while it runs.
    auto& script = dynamic_cast<OBSPDocument&>(document);
    return OBPrintScript(job, script, script.GetPrintSpec().GetPageRangeText(), mIncludeTitlePage).Run();
}
