// What every report's preferences record has: the formats of its lines, and the rule that a record reads itself from
// the settings when made and writes itself back when its last holder lets it go.
#pragma once

#include "Common/script-reports/OBReportElementPrefs.h"

#include <string>

class OBStreamObject;

class OBReportPrefs {
public:
    OBReportPrefs() = default;
    OBReportPrefs(const OBReportPrefs&) = delete;
    OBReportPrefs& operator=(const OBReportPrefs&) = delete;
    virtual ~OBReportPrefs() = default;

    OBReportElementPrefs& ElementPrefs() { return mElementPrefs; }
    const OBReportElementPrefs& ElementPrefs() const { return mElementPrefs; }

protected:
    // The defaults stay for an absent key.
    static void ReadStored(OBStreamObject& record, const std::string& key);
    // Never throws, since it runs as the record goes: the first failure of the run is told to the user, later ones are
    // not.
    static void WriteStored(const OBStreamObject& record, const std::string& key) noexcept;

    OBReportElementPrefs mElementPrefs;
};
