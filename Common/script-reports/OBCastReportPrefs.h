// The cast report's settings: the text of the sort order chosen and its optional columns.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBCastReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "CarT";

    // The defaults, then what the settings hold.
    OBCastReportPrefs();
    // Writes the record back to the settings.
    ~OBCastReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    // The shown text of the sort pop-up's item, compared with the current texts of its entries.
    const std::string& GetSortChoice() const { return mSortChoice; }
    void SetSortChoice(const std::string& choice) { mSortChoice = choice; }
    // Speaking scenes, scenes and speeches.
    bool GetLines() const { return mLines; }
    void SetLines(bool shown) { mLines = shown; }
    bool GetAppearances() const { return mAppearances; }
    void SetAppearances(bool shown) { mAppearances = shown; }
    bool GetDialogue() const { return mDialogue; }
    void SetDialogue(bool shown) { mDialogue = shown; }

private:
    std::string mSortChoice;
    bool mLines = true;
    bool mAppearances = true;
    bool mDialogue = true;
};
