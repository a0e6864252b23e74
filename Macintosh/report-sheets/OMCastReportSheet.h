// The cast report's sheet: its sort order, its three optional columns and its font.
#pragma once

#include "Macintosh/report-sheets/OMSortedReportSheet.h"

class OBCastReportPrefs;

class OMCastReportSheet : public OMSortedReportSheet {
public:
    static constexpr ResIDT kViewID = 9006;
    static constexpr PaneIDT kAppearances = FourCC("APPR");
    static constexpr PaneIDT kLines = FourCC("LINS");
    static constexpr PaneIDT kDialogue = FourCC("DLOG");

    explicit OMCastReportSheet(LWindow& parent);

protected:
    void ApplyToPrefs() override;

private:
    OBCastReportPrefs& Prefs() const;
};
