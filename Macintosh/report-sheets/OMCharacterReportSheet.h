// The character report's sheet: the script's characters in alphabetical order, one of them chosen for the report.
// OK is possible only while a character is selected.
#pragma once

#include "Macintosh/report-sheets/OMReportSheet.h"

class LDataBrowser;
class OBCharacterReportPrefs;
class OBSPText;

class OMCharacterReportSheet : public OMReportSheet {
public:
    static constexpr ResIDT kViewID = 9002;
    static constexpr PaneIDT kCharacterList = FourCC("CHAR");

    // Opens with the last character in that order selected.
    OMCharacterReportSheet(LWindow& parent, OBSPText& source);

    LDataBrowser& GetList() const { return mList; }
    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    void ApplyToPrefs() override;

private:
    OBCharacterReportPrefs& Prefs() const;

    LDataBrowser& mList;
};
