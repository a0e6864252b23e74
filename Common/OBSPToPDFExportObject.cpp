#include "Common/OBSPToPDFExportObject.h"

#include "Common/OBPrintScript.h"
#include "Common/OBSPDocument.h"
#include "Core/Common/OBPrintSpec.h"

bool OBSPToPDFExportObject::Export(OBDocument& document, OBPrintContext& job)
{
    // The print object hides notes and omitted scenes and holds the text laid out for output while it runs.
    auto& script = dynamic_cast<OBSPDocument&>(document);
    return OBPrintScript(job, script, script.GetPrintSpec().GetPageRangeText(), mIncludeTitlePage).Run();
}
