// The command numbers that menu items, toolbar items and keys carry, each named once. The
// framework's own (Close, Quit) are named in platform/LCommander.h; the menu descriptions in
// resources/layouts give these same numbers.
#pragma once

#include <cstdint>

enum OBCommandNumber : std::int32_t {
    kCmdAbout = 1,
    kCmdNew = 2,
    kCmdOpen = 3,
    kCmdSave = 5,
    kCmdSaveAs = 6,
    kCmdRevert = 7,
    kCmdPageSetup = 8,
    kCmdUndo = 11,
    kCmdCut = 12,
    kCmdCopy = 13,
    kCmdPaste = 14,
    kCmdSaveCopy = 18,
    kCmdPreferences = 27,
    kCmdRedo = 28,
    // A new untitled rich-text document.
    kCmdNewText = 1002,
    kCmdExport = 1004,
    kCmdFind = 1400,
    kCmdGoTo = 1406,
    kCmdHomePage = 1650,
    kCmdSupportPage = 1651,
    kCmdUpdateCheckPage = 1652,
    kCmdHelpPage = 1660,
    kCmdFeedbackPage = 1661,
    kCmdFirstRun = 1663,
    kCmdScriptCards = 1703,
    kCmdOutline = 1705,
    kCmdHelp = 1750,
    kCmdInert = 1751,
    kCmdAdviceBrowser = 1755,
    kCmdPageView = 7102,
    kCmdSummaryCards = 7103,
    kCmdSplitHorizontally = 50304,
    kCmdSplitVertically = 50305,
    kCmdUnsplit = 50306,
    kCmdSwapPanels = 50307,
    kCmdSpeedView = 50308,
    kCmdNormalView = 50309,
};

// Commands the application leaves to the commanders in front of it while keeping their items
// enabled; their meaning lies with those commanders.
inline constexpr std::int32_t kCmdsEnabledForOthers[] = {1001, 1654, 1655, kCmdHelp, 1752, 1777, 1778, 1779};

// Commands whose items stay disabled whoever asks; choosing one does nothing.
inline constexpr std::int32_t kCmdsAlwaysDisabled[] = {
    1703, 7102, 7103, kCmdSplitHorizontally, kCmdSplitVertically, kCmdUnsplit, 50307, 50308};
