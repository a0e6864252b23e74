// The script report's sheet: the script's elements, the unticked ones left out of the copy, buttons that tick or
// untick them all, and whether the copy becomes a script or a text document.
#pragma once

#include "Macintosh/report-sheets/OMCheckListReportSheet.h"

class OBScriptReportPrefs;
class OBSPText;

class OMScriptReportSheet : public OMCheckListReportSheet {
public:
    static constexpr ResIDT kViewID = 9004;
    static constexpr PaneIDT kElementList = FourCC("ELMT");
    static constexpr PaneIDT kScriptOutput = FourCC("SCRP");
    static constexpr PaneIDT kTextOutput = FourCC("TEXT");
    static constexpr MessageT msg_ExcludeAll = FourCC("EXAL");
    static constexpr MessageT msg_IncludeAll = FourCC("INAL");

    // An element is unticked when the record leaves out an element of its name.
    OMScriptReportSheet(LWindow& parent, OBSPText& source);

    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    // A stored kind that is neither output is confirmed as a text document.
    void ApplyToPrefs() override;

private:
    OBScriptReportPrefs& Prefs() const;
};
