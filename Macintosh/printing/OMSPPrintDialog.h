// The system's print dialog for a script: the script's print options go out as the job's named values, for the panel
// that the dialog's extension adds, and an accepted dialog brings them back with the pages or scenes to print.
#pragma once

#include "Core/Macintosh/OMGenericPrintDialog.h"

#include <memory>
#include <string>

class OBDocument;
class OBPrintSettingValues;
class OBSPDocument;
class OBScript;

class OMSPPrintDialog : public OMGenericPrintDialog {
public:
    static constexpr const char* kScreenplayDocumentType = "com.ombrel.print.documenttype.screenplay";

    // The named values shared with the extension's panel.
    static constexpr const char* kCharacterSidesKey = "com.ombrel.print.screenplay.charactersides";
    static constexpr const char* kRevisionsInColorKey = "com.ombrel.print.screenplay.revisionsincolor";
    static constexpr const char* kIncludeTitlePageKey = "com.ombrel.print.screenplay.includetitlepage";
    static constexpr const char* kTextInColorKey = "com.ombrel.print.screenplay.textincolor";
    static constexpr const char* kBackToFrontKey = "com.ombrel.print.screenplay.backtofront";
    static constexpr const char* kFormatScanKey = "com.ombrel.print.screenplay.formatscan";
    static constexpr const char* kCharSidesToTopOfPageKey = "com.ombrel.print.screenplay.charsidestopopage";
    static constexpr const char* kRevisionsKey = "com.ombrel.print.screenplay.revisions";
    static constexpr const char* kSelectedRevisionKey = "com.ombrel.print.screenplay.selectedrevision";
    static constexpr const char* kOddEvenAllPagesKey = "com.ombrel.print.screenplay.oddevenallpages";
    static constexpr const char* kRevisionSetKey = "com.ombrel.print.screenplay.revisionset";
    static constexpr const char* kCharacterSideKey = "com.ombrel.print.screenplay.characterside";
    static constexpr const char* kPagesOrScenesKey = "com.ombrel.print.screenplay.pagesorscenes";
    static constexpr const char* kPageRangeOverrideKey = "com.ombrel.print.screenplay.pagerangeoverride";
    static constexpr const char* kSceneRangeOverrideKey = "com.ombrel.print.screenplay.scenerangeoverride";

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
    std::string DocumentType() const override { return kScreenplayDocumentType; }

private:
    void WriteRevisions(OBPrintSettingValues& values) const;
    void ReadRange(const OBPrintSettingValues& values, OBPrintSpec& spec) const;
    static void ReadOptions(const OBPrintSettingValues& values);

    OBSPDocument& mDocument;
};
