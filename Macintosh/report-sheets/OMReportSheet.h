// What the report sheets share: a sheet over the script window made from its view, owner of its report's settings
// record, that runs the application's loop while it is up and on OK copies its controls into the record.
#pragma once

#include "Common/script-reports/OBReportDialogImp.h"
#include "platform/framework/LSheet.h"

#include <cstdint>
#include <string>

class LPopupButton;

class OMReportSheet : public LSheet, public OBReportDialogImp {
public:
    static constexpr MessageT msg_Confirm = 900;
    static constexpr MessageT msg_Dismiss = 4;
    static constexpr PaneIDT kFontPopup = FourCC("FONT");
    static constexpr PaneIDT kDefaultButton = FourCC("DFLT");

    ~OMReportSheet() override;

    // Shows the sheet on its window until the user confirms or cancels it, and answers which.
    std::int32_t DoDialog() override;
    // The sheet whose loop runs innermost, or null. Its report waits on its window's document, which must stay
    // open until the loop has returned.
    static OMReportSheet* Waiting();
    void ListenToMessage(MessageT message, void* parameter) override;
    // The application alone answers while the sheet is up.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    // The pop-up lists the system's fonts and chooses the one of the name, case ignored; none when no font has it.
    static void FillFontPopup(LPopupButton& popup, const std::string& fontName);
    // The chosen item's text, at most 255 bytes; empty when none is chosen.
    static std::string GetPopupText(const LPopupButton& popup);

protected:
    OMReportSheet(ResIDT viewID, LWindow& parent);

    // Copies the controls into the record; called on OK.
    virtual void ApplyToPrefs() {}
    // The font pop-up shows the record's font.
    void ShowFont();
    // The record takes the chosen font; a stored font the pop-up does not list is kept.
    void ApplyFont();
    void EnableDefaultButton(bool enabled);

private:
    void Finish(std::int32_t result);

    std::int32_t mResult = kCancelled;
    bool mDone = false;
};
