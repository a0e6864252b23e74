// The scene report's settings: the text of the sort order chosen.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBSceneReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "ScrT";

    // The defaults, then what the settings hold.
    OBSceneReportPrefs();
    // Writes the record back to the settings.
    ~OBSceneReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // The shown text of the sort pop-up's item, compared with the current texts of its entries.
    const std::string& GetSortChoice() const { return mSortChoice; }
    void SetSortChoice(const std::string& choice) { mSortChoice = choice; }

private:
    std::string mSortChoice;
};
