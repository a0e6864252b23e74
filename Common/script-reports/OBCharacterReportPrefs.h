// The character report's settings: its line formats, and the character it is made for, which is never stored.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include <string>

class OBCharacterReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "ChrT";

    // The defaults, then what the settings hold.
    OBCharacterReportPrefs();
    // Writes the record back to the settings.
    ~OBCharacterReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    const std::string& GetCharacterName() const { return mCharacterName; }
    void SetCharacterName(const std::string& name) { mCharacterName = name; }

private:
    std::string mCharacterName;
};
