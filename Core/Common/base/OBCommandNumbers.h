// The command numbers that menu items, toolbar items, context menus and keys carry, each named once; a run of
// commands is named by its ends. The menu descriptions in resources/layouts give these same numbers.
#pragma once

#include <cstdint>

// The framework's own, in its spelling; 0 is no command.
inline constexpr std::int32_t cmd_Nothing = 0;
inline constexpr std::int32_t cmd_Close = 4;
inline constexpr std::int32_t cmd_Quit = 10;

// The application and its files.
inline constexpr std::int32_t kCmdAbout = 1;
inline constexpr std::int32_t kCmdNew = 2;
inline constexpr std::int32_t kCmdOpen = 3;
inline constexpr std::int32_t kCmdSave = 5;
inline constexpr std::int32_t kCmdSaveAs = 6;
inline constexpr std::int32_t kCmdRevert = 7;
inline constexpr std::int32_t kCmdPageSetup = 8;
inline constexpr std::int32_t kCmdPrint = 9;
inline constexpr std::int32_t kCmdSaveCopy = 18;
inline constexpr std::int32_t kCmdPreferences = 27;
// A new document from a template the user chooses.
inline constexpr std::int32_t kCmdNewFromTemplate = 1000;
// A new untitled rich-text document.
inline constexpr std::int32_t kCmdNewText = 1002;
inline constexpr std::int32_t kCmdEmail = 1003;
inline constexpr std::int32_t kCmdExport = 1004;
inline constexpr std::int32_t kCmdPrintPreview = 1005;
inline constexpr std::int32_t kCmdSaveAsPDF = 1006;
inline constexpr std::int32_t kCmdPageLayout = 1205;
// The script comparison answers to both numbers.
inline constexpr std::int32_t kCmdCompare = 1415;
inline constexpr std::int32_t kCmdCompareScripts = 10002;

// Editing.
inline constexpr std::int32_t kCmdUndo = 11;
inline constexpr std::int32_t kCmdCut = 12;
inline constexpr std::int32_t kCmdCopy = 13;
inline constexpr std::int32_t kCmdPaste = 14;
inline constexpr std::int32_t kCmdClear = 15;
inline constexpr std::int32_t kCmdSelectAll = 16;
inline constexpr std::int32_t kCmdRedo = 28;
inline constexpr std::int32_t kCmdFind = 1400;
inline constexpr std::int32_t kCmdFindAgain = 1401;
// Enabled while the text has a selection.
inline constexpr std::int32_t kCmdUseSelectionForFind = 1405;
inline constexpr std::int32_t kCmdGoTo = 1406;
// The spelling panel and the thesaurus.
inline constexpr std::int32_t kCmdSpelling = 1410;
inline constexpr std::int32_t kCmdThesaurus = 1411;
// The character names window.
inline constexpr std::int32_t kCmdCharacterNames = 1450;
inline constexpr std::int32_t kCmdGoToPage = 1550;
inline constexpr std::int32_t kCmdGoToScene = 1551;
inline constexpr std::int32_t kCmdGoToParagraph = 1552;
// Asks whether the target takes part in tab selection; a table view answers through the parameter.
inline constexpr std::int32_t kCmdTabSelectionQuery = 201;

// Text format.
inline constexpr std::int32_t kCmdPlain = 401;
inline constexpr std::int32_t kCmdBold = 402;
inline constexpr std::int32_t kCmdItalic = 403;
inline constexpr std::int32_t kCmdUnderline = 404;
inline constexpr std::int32_t kCmdAlignLeft = 412;
inline constexpr std::int32_t kCmdAlignCenter = 413;
inline constexpr std::int32_t kCmdAlignRight = 414;
inline constexpr std::int32_t kCmdAlignFull = 415;
inline constexpr std::int32_t kCmdShowInvisibles = 1102;
inline constexpr std::int32_t kCmdPageBreak = 1413;
inline constexpr std::int32_t kCmdOtherSize = 1800;
inline constexpr std::int32_t kCmdFirstStyle = 1900;
inline constexpr std::int32_t kCmdLastStyle = 1908;
// Two of the styles of that run, which the styles toolbar item shows.
inline constexpr std::int32_t kCmdStrikethrough = 1903;
inline constexpr std::int32_t kCmdAllCaps = 1906;
inline constexpr std::int32_t kCmdSingleSpace = 2000;
inline constexpr std::int32_t kCmdDoubleSpace = 2001;
inline constexpr std::int32_t kCmdOneAndAHalfSpace = 2003;
inline constexpr std::int32_t kCmdOtherSpaceBefore = 2101;
// One point of leading apart.
inline constexpr std::int32_t kCmdFirstLeading = 2615;
inline constexpr std::int32_t kCmdLastLeading = 2618;
// The styles toolbar item's own number, which tells its state; its menu's items are the styles.
inline constexpr std::int32_t kCmdStyles = 5002;
inline constexpr std::int32_t kCmdChooseFont = 5007;
inline constexpr std::int32_t kCmdChangeCase = 5012;
// 'Hlgt' and 'HlCs'.
inline constexpr std::int32_t kCmdHighlight = 0x486C6774;
inline constexpr std::int32_t kCmdCustomHighlight = 0x486C4373;

// 'NAV!' and 'INSP': the scene navigator and scene inspector palettes shown or hidden.
inline constexpr std::int32_t kCmdShowHideNavigator = 0x4E415621;
inline constexpr std::int32_t kCmdShowHideInspector = 0x494E5350;

// Spelling, from a text's context menu.
inline constexpr std::int32_t kCmdFirstSuggestion = 1250;
inline constexpr std::int32_t kCmdLastSuggestion = 1259;

// The script: scenes, elements, character extensions and its sheets.
inline constexpr std::int32_t kCmdSelectCurrentScene = 1101;
inline constexpr std::int32_t kCmdParagraphNumbers = 1201;
inline constexpr std::int32_t kCmdEditSceneNumber = 1203;
inline constexpr std::int32_t kCmdElements = 1204;
inline constexpr std::int32_t kCmdMoreContinued = 1206;
inline constexpr std::int32_t kCmdHeaderFooter = 1301;
inline constexpr std::int32_t kCmdTitlePage = 1302;
inline constexpr std::int32_t kCmdSmartType = 1304;
inline constexpr std::int32_t kCmdMacros = 1306;
inline constexpr std::int32_t kCmdEditLabel = 1308;
inline constexpr std::int32_t kCmdEditNextLabel = 1309;
inline constexpr std::int32_t kCmdReformat = 1412;
inline constexpr std::int32_t kCmdFormatAssistant = 1414;
inline constexpr std::int32_t kCmdSpeechControl = 1421;
inline constexpr std::int32_t kCmdSpeechCasting = 1423;
// The parameter holds the chosen item of the elements menu, from 1.
inline constexpr std::int32_t kCmdApplyElement = 1500;
inline constexpr std::int32_t kCmdReapplyElements = 1501;
// An item of the bookmarks pop-up; the parameter holds the chosen item, from 1.
inline constexpr std::int32_t kCmdBookmarkItem = 1502;
inline constexpr std::int32_t kCmdToggleContinued = 1505;
inline constexpr std::int32_t kCmdToggleOffScreen = 1506;
inline constexpr std::int32_t kCmdToggleOffScreenLower = 1507;
inline constexpr std::int32_t kCmdToggleVoiceOver = 1508;
inline constexpr std::int32_t kCmdToggleVoiceOverLower = 1509;
inline constexpr std::int32_t kCmdToggleDualDialogue = 5009;
inline constexpr std::int32_t kCmdFillElementsMenu = 5020;

// Revisions, bookmarks and script notes.
inline constexpr std::int32_t kCmdMarkRevised = 2200;
inline constexpr std::int32_t kCmdClearRevised = 2201;
inline constexpr std::int32_t kCmdToggleRevisionMode = 2202;
inline constexpr std::int32_t kCmdToggleOmitScene = 2203;
inline constexpr std::int32_t kCmdRevisions = 2204;
inline constexpr std::int32_t kCmdNextRevision = 2205;
inline constexpr std::int32_t kCmdPreviousRevision = 2206;
inline constexpr std::int32_t kCmdInsertBookmark = 2300;
inline constexpr std::int32_t kCmdBookmarks = 2301;
inline constexpr std::int32_t kCmdNextBookmark = 2302;
inline constexpr std::int32_t kCmdPreviousBookmark = 2303;
inline constexpr std::int32_t kCmdInsertScriptNote = 2400;
inline constexpr std::int32_t kCmdNextScriptNote = 2401;
inline constexpr std::int32_t kCmdToggleScriptNotesHidden = 2402;
inline constexpr std::int32_t kCmdScriptNotesSheet = 2403;
inline constexpr std::int32_t kCmdPreviousScriptNote = 2404;

// Locked pages.
inline constexpr std::int32_t kCmdLockPages = 2500;
inline constexpr std::int32_t kCmdUnlockAddedPages = 2501;
inline constexpr std::int32_t kCmdUnlockAllPages = 2502;
inline constexpr std::int32_t kCmdRelockFromSelection = 2503;
inline constexpr std::int32_t kCmdMoveLockedPage = 2504;
inline constexpr std::int32_t kCmdAddLockedBreak = 2505;
inline constexpr std::int32_t kCmdRemoveLockedBreak = 2506;
inline constexpr std::int32_t kCmdEditPageLabel = 2507;

// Reports, and the exports that write what reports read.
inline constexpr std::int32_t kCmdSceneReport = 2600;
inline constexpr std::int32_t kCmdScriptNotesReport = 2601;
inline constexpr std::int32_t kCmdScriptReport = 2602;
inline constexpr std::int32_t kCmdCharacterReport = 2603;
inline constexpr std::int32_t kCmdLocationReport = 2604;
inline constexpr std::int32_t kCmdCastReport = 2605;
inline constexpr std::int32_t kCmdStatisticsReport = 2607;
inline constexpr std::int32_t kCmdAvidExport = 2608;
inline constexpr std::int32_t kCmdScriptNotesExport = 2609;

// Help and the web.
inline constexpr std::int32_t kCmdHomePage = 1650;
inline constexpr std::int32_t kCmdSupportPage = 1651;
inline constexpr std::int32_t kCmdUpdateCheckPage = 1652;
inline constexpr std::int32_t kCmdLaunch = 1655;
inline constexpr std::int32_t kCmdHelpPage = 1660;
inline constexpr std::int32_t kCmdFeedbackPage = 1661;
inline constexpr std::int32_t kCmdFirstRun = 1663;
inline constexpr std::int32_t kCmdHelp = 1750;
// 'ahlp': the Help menu's user guide item.
inline constexpr std::int32_t kCmdUserGuide = 0x61686C70;
inline constexpr std::int32_t kCmdInert = 1751;
inline constexpr std::int32_t kCmdAdviceBrowser = 1755;
inline constexpr std::int32_t kCmdTechSupport = 1776;

// Collaboration: its submenu, hosting the script in front, joining on a new script.
inline constexpr std::int32_t kCmdCollaboration = 7500;
inline constexpr std::int32_t kCmdHostCollaboration = 7501;
inline constexpr std::int32_t kCmdJoinCollaboration = 7502;

// Views, panels and the window.
inline constexpr std::int32_t kCmdShowRuler = 1300;
inline constexpr std::int32_t kCmdScriptCards = 1703;
inline constexpr std::int32_t kCmdOutline = 1705;
inline constexpr std::int32_t kCmdPageView = 7102;
inline constexpr std::int32_t kCmdSummaryCards = 7103;
inline constexpr std::int32_t kCmdSplitHorizontally = 50304;
inline constexpr std::int32_t kCmdSplitVertically = 50305;
inline constexpr std::int32_t kCmdUnsplit = 50306;
inline constexpr std::int32_t kCmdSwapPanels = 50307;
inline constexpr std::int32_t kCmdSpeedView = 50308;
inline constexpr std::int32_t kCmdNormalView = 50309;
inline constexpr std::int32_t kCmdShowToolbar = 90005;
// 'tcfg': the customize toolbar item and the toolbar's context menu.
inline constexpr std::int32_t kCmdCustomizeToolbar = 0x74636667;

// Commands the application leaves to the commanders in front of it while keeping their items
// enabled; their meaning lies with those commanders.
inline constexpr std::int32_t kCmdsEnabledForOthers[] = {1001, 1654, kCmdLaunch, kCmdHelp, 1752, 1777, 1778, 1779};

// Commands whose items stay disabled whoever asks; choosing one does nothing.
inline constexpr std::int32_t kCmdsAlwaysDisabled[] = {
    kCmdScriptCards, kCmdPageView, kCmdSummaryCards, kCmdSplitHorizontally,
    kCmdSplitVertically, kCmdUnsplit, kCmdSwapPanels, kCmdSpeedView};

// The scene panes.
inline constexpr std::int32_t kCmdInsertNewScene = 1701;
// Send to Script, of the cards' context menu only.
inline constexpr std::int32_t kCmdSendSummaryToScript = 1702;
inline constexpr std::int32_t kCmdShowSceneSummary = 1707;
inline constexpr std::int32_t kCmdShowFirstAction = 1708;
inline constexpr std::int32_t kCmdShowSceneTitle = 1709;
inline constexpr std::int32_t kCmdSceneFont = 5000;
// Enabled over index cards: the first always, the second unless the script is locked.
inline constexpr std::int32_t kCmdAlwaysOverCards = 1704;
inline constexpr std::int32_t kCmdCardFontSize = 5001;

// An item without a number of its own reaches the commanders as its menu's ID and its item number, negated.
constexpr std::int32_t OBMenuItemCommand(std::int16_t menuID, std::uint16_t item)
{
    return -((static_cast<std::int32_t>(menuID) << 16) | item);
}
