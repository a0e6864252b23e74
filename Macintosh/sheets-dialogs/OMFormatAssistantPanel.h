// The format assistant's one panel: a floating window over the document windows, which other windows keep clear of.
// It shows the problem the assistant found and its correction, with Fix, Ignore and Next, and the five rule switches.
// Closing it only hides it, so that the next showing brings back the same window. While it is in front, menu
// commands go through a palette's commander.
#pragma once

#include "Macintosh/palettes/OMFloatingPaletteCommander.h"
#include "Macintosh/sheets-dialogs/OMFormatAsstController.h"
#include "carbon-wrappers/OMCWindow.h"

#include <memory>
#include <vector>

class OMFormatAssistantPanel : public OMCWindow {
public:
    // Control identifiers of the layout; the rule switches follow kFirstRuleID in the controller's order.
    enum : SInt32 { kViolationID = 1, kCorrectionID, kFixID, kIgnoreID, kNextID, kOptionsID, kFirstRuleID = 20 };
    static constexpr UInt32 kFix = FourCC("Fix ");
    static constexpr UInt32 kIgnore = FourCC("Ignr");
    static constexpr UInt32 kNext = FourCC("Next");
    static constexpr UInt32 kOptions = FourCC("Opts");

    // Throws OBException when the window is missing from the program's layouts.
    OMFormatAssistantPanel();
    ~OMFormatAssistantPanel() override;

    // Brings the panel to the front.
    void Show() override;
    void Close() override { Hide(); }
    // Taking the keys starts a new proofreader for the active script; losing them empties the panel.
    void Activated() override;
    void Deactivated() override;
    OSStatus ObeyCommand(OMCCommandEvent& event) override;

    OMFormatAsstController& GetController() { return mController; }

private:
    static UInt32 RuleCommand(std::size_t rule) { return FourCC("FR\0\0") + static_cast<UInt32>(rule); }

    void ShowTexts();
    void ShowEnabling();
    void ShowRules();

    std::unique_ptr<OMFloatingPaletteCommander> mCommander;
    OMFormatAsstController mController;
    std::vector<int> mTokens;
};
