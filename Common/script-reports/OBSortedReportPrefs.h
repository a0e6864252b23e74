// The settings of a report whose only choice is its sort order, stored as the shown text of the order chosen after
// the formats of its lines.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBSortedReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    // Writes the record back to the settings under its key.
    ~OBSortedReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // The shown text of the sort pop-up's item, compared with the current texts of its entries.
    const std::string& GetSortChoice() const { return mSortChoice; }
    void SetSortChoice(const std::string& choice) { mSortChoice = choice; }

protected:
    // The default order, then what the settings hold under the key.
    OBSortedReportPrefs(const char* key, std::string defaultChoice);

private:
    const char* mKey;
    std::string mSortChoice;
};
