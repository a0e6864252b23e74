// The statistics report's sheet: which of its three sections the report writes, and its font. OK stays possible only
// while at least one section is chosen.
#pragma once

#include "Macintosh/report-sheets/OMReportSheet.h"

class OBStatisticsReportPrefs;

class OMStatReportSheet : public OMReportSheet {
public:
    static constexpr ResIDT kViewID = 9003;
    static constexpr PaneIDT kCharacters = FourCC("CHAR");
    static constexpr PaneIDT kScenes = FourCC("SCEN");
    static constexpr PaneIDT kSwearWords = FourCC("SWER");

    explicit OMStatReportSheet(LWindow& parent);

    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    void ApplyToPrefs() override;

private:
    // A report without a section cannot be asked for.
    void EnableForSections();
    OBStatisticsReportPrefs& Prefs() const;
};
