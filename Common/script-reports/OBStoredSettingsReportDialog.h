// The report sheet that asks nothing: it confirms at once with the report's stored settings, the character report's
// made for the last character in alphabetical order, case ignored.
#pragma once

#include "Common/script-reports/OBReportDialogImp.h"

#include <memory>

class OBSPText;

class OBStoredSettingsReportDialog : public OBReportDialogImp {
public:
    OBStoredSettingsReportDialog(std::int32_t kind, OBSPText& source);

    std::int32_t DoDialog() override { return kConfirmed; }

    // The record of the kind's report as the settings hold it; the statistics report's for a kind without a report.
    static std::shared_ptr<OBReportPrefs> MakePrefs(std::int32_t kind);
};
