// The statistics report's settings: which of its optional sections it writes.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

class OBStatisticsReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "StrT";

    // The defaults, then what the settings hold.
    OBStatisticsReportPrefs();
    // Writes the record back to the settings.
    ~OBStatisticsReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    bool GetIncludeCharacters() const { return mIncludeCharacters; }
    void SetIncludeCharacters(bool include) { mIncludeCharacters = include; }
    bool GetIncludeScenes() const { return mIncludeScenes; }
    void SetIncludeScenes(bool include) { mIncludeScenes = include; }
    bool GetIncludeSwearWords() const { return mIncludeSwearWords; }
    void SetIncludeSwearWords(bool include) { mIncludeSwearWords = include; }

private:
    bool mIncludeCharacters = true;
    bool mIncludeScenes = true;
    bool mIncludeSwearWords = false;
};
