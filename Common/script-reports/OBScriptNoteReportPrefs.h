// The script note report's settings: the note definitions it leaves out, matched by their IDs.
#pragma once

#include "Common/script-reports/OBReportPrefs.h"
#include "Core/Common/streams/OBStreamObject.h"

#include "Common/script-text/notes/OBNoteMarker.h"

#include <cstdint>
#include <vector>

class OBScriptNoteReportPrefs : public OBStreamObject, public OBReportPrefs {
public:
    static constexpr const char* kStoreKey = "SnrT";

    // The defaults, then what the settings hold.
    OBScriptNoteReportPrefs();
    // Writes the record back to the settings.
    ~OBScriptNoteReportPrefs() override;

    void Read(OBIStream& stream) override;
    void Write(OBOStream& stream) const override;

    std::vector<OBNoteMarker> GetExcludedNotes() const { return mExcludedNotes; }
    void SetExcludedNotes(const std::vector<OBNoteMarker>& notes) { mExcludedNotes = notes; }
    // Whether a note of the definition ID is left out.
    bool IsExcluded(std::int32_t definitionID) const;

private:
    std::vector<OBNoteMarker> mExcludedNotes;
};
