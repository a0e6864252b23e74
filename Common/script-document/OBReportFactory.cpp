/*
 * Turns confirmed report settings into a written document. OpenResultDocument picks the kind of
 * document; RunReport opens it, lets the report fill its text while the source script is held
 * still, then puts the caret at the start. Opening itself is left to the platform's overrides.
 */
#include "Common/script-document/OBReportFactory.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-reports/OBReportImp.h"
#include "Common/script-reports/OBScriptReportPrefs.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/text-services/OBRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/editing/OBTextDisplay.h"

#include <optional>

OBReportResult OBReportFactory::OpenResultDocument(std::int32_t kind, const OBReportPrefs& prefs)
{
    // The cast gives null for the settings of another report, which then get a text document even
    // when the kind says script report.
    const auto* script = dynamic_cast<const OBScriptReportPrefs*>(&prefs);
    if (kind == OBReportImp::kScriptReport && script != nullptr && script->GetOutputKind() == 0)
        return OpenScriptResultDocument();
    return OpenTextResultDocument();
}

void OBReportFactory::RunReport(OBSPDocument& source, std::int32_t kind, OBReportPrefs& prefs)
{
    const OBReportResult result = OpenResultDocument(kind, prefs);
    OBMultiPageText& text = *result.mDocument->GetText();
    {
        OBTextUpdateGuard update(*source.GetSPTextInterface(), 0);
        // Stays empty for a document without a window. Declared after the update guard, it ends
        // before the source script is released, also when Run throws.
        std::optional<OBTextDisplay::StEventFlag> busy;
        if (result.mDisplay != nullptr)
            busy.emplace(*result.mDisplay);
        const std::shared_ptr<OBReportImp> report =
            OBReportImp::Create(kind, *source.GetSPText(), text, prefs, source.GetName());
        // Named before it runs, so that a report that fails leaves a document that says what it holds.
        result.mDocument->SetTitle(source.GetBaseName(1) + " - " + report->ReportName());
        report->Run();
    }
    text.SetSelection(OBRangeSpec(0), 0);
    if (result.mDisplay != nullptr) {
        result.mDisplay->RecordSelection({0, 0});
        result.mDisplay->ScrollToCaret();
        result.mDisplay->Refresh();
    }
}
