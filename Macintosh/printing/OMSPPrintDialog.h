// The system's print dialog for a script: the script's print options go out as the job's named values
// (OBScriptPrintSettingKeys), for the panel that the dialog's plug-in adds, and an accepted dialog brings them back
// with the pages or scenes to print.
#pragma once

#include "Common/OBScriptPrintSettingKeys.h"
#include "Core/Macintosh/printing/OMGenericPrintDialog.h"

#include <memory>
#include <string>

class OBDocument;
class OBPrintSettingValues;
class OBSPDocument;
class OBScript;

class OMSPPrintDialog : public OMGenericPrintDialog {
public:
    // The document must outlive the dialog.
    explicit OMSPPrintDialog(OBSPDocument& document);

    // This dialog for a script; null for another document.
    static std::unique_ptr<OBPrintDialog> MakeFor(OBDocument& document);

    // The labels of the pages that the scenes of a typed range ("1, 3-5"; a scene by its number, or by its place in
    // the script when it has none) run over, without repeats, in string order and joined with commas; empty when the
    // range names no scene.
    static std::string SceneRangeToPageRange(const std::string& sceneRange, OBScript& script);

protected:
    void BeforeDialog(OBPrintSpec& spec) override;
    // Nothing changes unless the dialog was accepted; the options are then stored in the preferences.
    void AfterDialog(OBPrintSpec& spec, bool accepted) override;
    std::string DocumentType() const override { return OBScriptPrintSettingKeys::kScreenplayDocumentType; }

private:
    void WriteRevisions(OBPrintSettingValues& values) const;
    void ReadRange(const OBPrintSettingValues& values, OBPrintSpec& spec) const;
    static void ReadOptions(const OBPrintSettingValues& values);

    OBSPDocument& mDocument;
};
