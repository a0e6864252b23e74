/*
 * Adds the title page box to the save panel, remembers its state in the preferences and exports
 * the script accordingly.
 */
#include "Macintosh/printing/OMSaveScriptAsPDFDialog.h"

#include "Common/script-document/printing/OBSPToPDFExportObject.h"
#include "Core/Common/prefs/OBPreference.h"

namespace {

constexpr const char* kIncludeTitlePageInPDFKey = "Include title page in PDF";
constexpr const char* kIncludeTitlePageText = "Include title page";

bool GetIncludeTitlePage()
{
    // The default has to be set before the call, since it stands when no preference is stored.
    bool include = true;
    OBPreference().GetBool(kIncludeTitlePageInPDFKey, include);
    return include;
}

} // namespace

void OMSaveScriptAsPDFDialog::ConfigurePanel(OBQuestion& question)
{
    OMSaveAsDialog::ConfigurePanel(question);
    question.mCheckBoxText = kIncludeTitlePageText;
    question.mChecked = GetIncludeTitlePage();
}

void OMSaveScriptAsPDFDialog::Save(const OBFileSpec& file, const std::string& /*formatName*/, int /*option*/)
{
    // Stored before the export, so the choice is kept even if writing the PDF fails.
    OBPreference().SetBool(kIncludeTitlePageInPDFKey, IsCheckBoxTicked());
    OBSPToPDFExportObject(IsCheckBoxTicked()).ExportIfNamed(&mDocument, file, 0);
}
