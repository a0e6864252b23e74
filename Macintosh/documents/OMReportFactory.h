// The program's report factory: the report sheets over the script window, and the new untitled text and script
// documents, shown in their windows, that reports are written into.
#pragma once

#include "Common/script-document/OBReportFactory.h"

class LCommander;

class OMReportFactory : public OBReportFactory {
public:
    // The new documents belong to the application.
    explicit OMReportFactory(LCommander& application) : mApplication(application) {}

    // No sheet for a parent that is no window of the program.
    std::unique_ptr<OBReportDialogImp> CreateReportDialog(std::int32_t kind, OBWindow* parent,
                                                          OBSPText& source) override;
    OBReportResult OpenTextResultDocument() override;
    // A fresh split state, so that the script shows in one page-view panel.
    OBReportResult OpenScriptResultDocument() override;

private:
    LCommander& mApplication;
};
