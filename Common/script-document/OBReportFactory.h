// Makes a script's reports: the sheet of a report kind, and the new untitled document, a text document or for the
// script report's script form a script, that a confirmed report is written into. The program installs its platform
// factory at start-up.
#pragma once

#include "Common/script-document/OBReportResult.h"
#include "Core/Common/base/OBAbstractSingleton.h"

#include <cstdint>
#include <memory>

class OBReportDialogImp;
class OBReportPrefs;
class OBSPDocument;
class OBSPText;
class OBWindow;

class OBReportFactory : public OBAbstractSingleton<OBReportFactory> {
public:
    // Null when no sheet was made. A kind without a report of its own gets the statistics sheet.
    virtual std::unique_ptr<OBReportDialogImp> CreateReportDialog(std::int32_t kind, OBWindow* parent,
                                                                  OBSPText& source) = 0;
    virtual OBReportResult OpenTextResultDocument() = 0;
    virtual OBReportResult OpenScriptResultDocument() = 0;

    // A script for the script report's script form, output kind 0; a text document for everything else.
    OBReportResult OpenResultDocument(std::int32_t kind, const OBReportPrefs& prefs);
    // Writes the report into a new document titled with the script's name without its extension, " - " and the
    // report's name, the caret at its start. The script does not redraw meanwhile, and gets back its selection and
    // drawing also when the report fails; the error goes on to the caller, the document keeping what was written.
    void RunReport(OBSPDocument& source, std::int32_t kind, OBReportPrefs& prefs);
};
