#!/usr/bin/env python3
"""Moves the sources into folders that show their libraries, and rewrites every include path to match.

Run from the root of a checkout. It can be run again, and on a branch that was started before the move: files
still at an old place are moved, includes, CMake files and documents naming an old path are rewritten, and the layer
check is given the folders and ranks of the moved tree. Files already moved are left as they are.
"""
import os
import re
import subprocess
import sys

# Each line: the old folder, the new folder, then the names (without extension) of the files that move; "*" moves
# the whole folder.
MOVES = """
Common Core/Common/documents OBBackupMgr StSuspendBackups OBCollabFactory
Common TxeText/Common OBParagraphDataMgr OBTextParagraphRun
Common TxeText/Common/editing OBDisplayPane OBEditingCommands OBKeyHandler OBKeyHandlerFactory OBLineNavigators OBNavigationKeyHandlerFactory OBPageUpDownNavigator OBParagraphNavigators OBTextCharacterKeyHandler OBTextCommand OBTextDisplay OBTextDisplayEditing OBTextNavigatorImp OBTextPane OBTextPaneCommandFactory OBTxeKeyHandler OBTxeMouseListener OBWordNavigators OMDocScroller OMNavigationKeyHandlerFactory
Core/Macintosh TxeText/Macintosh OMTextEngineGraphics
Common Common/elements OBElement OBElementDefaults OBElementList OBElementType OBElementDisplayNames
Common Common/script-text OBSPText OBSPTextData OBSPTextTokens OBBaseToken OBSPTextDelegateToken OBNullStreamObject OBSPTextCommandDelegate OBScript OBScriptRange OBParagraphRef OBSPParagraphRun OBSPParagraphDataMgr OBParDataInfo OBSPTextEngineHooks OBSPTextStylePrepareHook OBSPTextDrawHooks OBSPTextDecorations OBStringVisitors OBKeptStreamObject OBTranslateHighChars OBOmbrelTxeUndo OBEmbeddedOBTextMsgHandler OBEmbeddedTextStyle OBEmbedRefHolder OBSPTextEditTracking OBSPScrapText OBScriptCmdHandler StKeepSelection OBHeaderFooterTimeHandler
Common Common/script-text/pagination OBSPTextPagination OBSPTextBreakRules OBBreakWindow OBSPTextPageMarks OBSPTextPageExtras OBPageMarks OBPageRun OBLockedPageMgr OBSPLockedPageText OBLockedPageText OBMoreContinued OBAutoContinuedsProcessor OBScriptMeasurements
Common Common/script-text/typing OBSPTextTyping OBSPTextPaste OBSPTextElements OBChangeCurrentElementCommand OBSmartTypeMgr OBMacroObject OBMacroHandler OBAutoCastListProcessor
Common Common/script-text/scenes OBScriptScenes OBSceneIterator OBSceneRangeSpec OBSceneSummaries OBSceneSummaryEmbedRef OBSceneNumberMgr OBSceneNumberText OBScriptSceneLengths OBSPTextOmittedScenes OBEmbeddedOmittedScene OBSceneCopyScrap OBIndexCardPrefs
Common Common/script-text/revisions OBRevisionObject OBRevisionMgr OBDeletionRun OBDeletionMgr OBSPTextRevisions OBTxeRevisedText TextRevisionStyleHandler StSuspendRevisionMarking
Common Common/script-text/notes OBScriptNote OBScriptNoteMgr OBScriptNoteWindowFactory OBScriptNoteWindow OBNoteMarker
Common Common/script-text/dual-dialogue OBEmbeddedDualDialogue OBEmbeddedDualDialogueEditing OBExpandDualDialogueAction OBToggleDualDialogueCommand OBSPTextDualDialogueOutput
Common Common/script-text/characters OBCharacter OBActor OBVoicePrefs
Common Common/rich-text OBRTText OBRTDocument
Common Common/script-pane OBChangeDisplayModeCommand OBFindCommand OBScriptDisplay OBScriptPaneCommandFactory OBScriptPaneCommandHandler OBScriptPaneKeyHandlerFactory OBScriptPaneKeyHandlers OBScriptPasteCommand OBSecureScriptPaneCommandFactory OBTextKeyEvent OBDisplayMgr
Common Common/script-pane/finders OBFinder OBPageFinder OBParDataFinder OBParagraphFinder OBRevisionFinder OBSceneFinder OBScriptNoteFinder
Common Common/file-formats OBXMLDocument OBXMLDocumentFactory OBXMLFormat OBXMLValues OBXMLCollectionReader OBXMLNodeReader OBXMLNodeWriter OBXMLSection OBXMLAttributeBinding OBXMLDocumentParts OBOBRFormat OBOmbrel5_7TemplateFormat OBXMLTemplateFormat
Common Common/file-formats/xml-text OBXMLText OBXMLTextNodeReader OBXMLTextNodeWriter OBXMLParagraphNodeReader OBXMLParagraphNodeWriter OBXMLParagraphAttributes OBXMLParagraphUserData OBXMLTextAttributes OBXMLFontSpecNode OBXMLSpaceBefore OBXMLTabStopsNode OBXMLTabStopsNodeReader OBXMLHeaderFooterNode OBXMLTitlePageNode OBXMLTextStateNode OBXMLPageLayoutNode OBXMLSpellCheckIgnoreListsNode OBXMLDynamicLabelNodeReader OBTextXMLDocument
Common Common/file-formats/xml-script OBSPXMLText OBSPXMLDocument OBSPXMLDocumentSettings OBXMLSPParagraphBatch OBXMLElementNodeReader OBXMLElementSettings OBXMLCastNode OBXMLDualDialogueNode OBXMLOmittedSceneNode OBXMLScenePropertiesNode OBXMLScriptNoteNode OBXMLScriptNoteDefinitionsNode OBXMLSPEmbeddedRefNode OBXMLLockedPagesNode OBXMLMacrosNode OBXMLMoresAndContinueds OBXMLRevisionsNode OBXMLSceneNumberOptions OBXMLSmartTypeNode OBXMLWindowStateNode OBXMLSplitStateNode OBXMLDeletedTextNode OBTemporaryScript
Common Common/exporters OBExportFormats OBExportObject OBFileConverterExportObject OBHTMLTextExportObject OBLayoutTextExportObjectBase OBLayoutTextExportObject OBMovieMagicExportObject OBPDFExportObject OBRTFExportObject OBTextExportObject OBTextToPDFExportObject OBScriptNoteExporter
Common Common/exporters/video-xml OBAvidXMLExport OBAvidXMLExportFactory OBAvidXMLFileWriter OBCharacterReport
Common Common/script-document OBSPDocument OBSPDocumentDefaults OBSPDocumentHints OBSPDocumentStream OBDocFindReplace OBFormatAssistantFactory OBFourFileReader OBSaveAsFormatLists OBSceneHeadingRow OBOutlineRow OBDerivedListAdapter OBBaseListAdapter OBPreScanDialog
Common Common/script-document/commands OBSPCommandHndlr OBSPCommandHndlrElements OBSPCommandHndlrLockedPages OBSPCommandHndlrMarks OBSPCommandHndlrStatus
Common Common/script-document/printing OBPrintScript OBScriptPrintMgr OBScenePrinter OBOutlinePrinter OBSPToPDFExportObject StHideOmittedScenes StHideScriptNotes
Common Common/script-document/compare OBCommonSubsequence OBCompareDocument OBScriptCompareController OBSequenceElement
Common Common/split-view OBSplitView OBSplitViewCommandFactory OBSplitViewCommands OBSplitViewHost OBSplitViewState OBView
Common Common/proofreading OBActiveDocumentWatch OBFormatAssistantOptionsDialog OBProofreader OBProofreaderIncrementalActionTaker OBRunFormatAssistantCheck
Common Common/dialogs OBDocumentMarginsPage OBMoreContinuedDialog OBRelockPageDialog OBRevisionsDialog OBScriptNotesDialog OBSmartTypeDialog
Common Common/reports OBPrintOptions OBReportElement
Common Common/save-as-pdf OBSaveAsPDFDialog OBSaveAsPDFDialogImpFactory StPDFPrintOptions
Common Common/script-window OBSPWindow
Core/Common/Streams Core/Common/streams *
Core/Common Core/Common/base OBAbstractSingleton OBApp OBClock OBCoarseTicks OBCommand OBCommandNumbers OBEvent OBException OBIdentityObject OBKey OBKeyMap OBMessage OBMessageDispatcher OBMouseEvent OBNotificationCenter OBSubject OBPeriodicAction OBTimeHandler OBThreadSync OBIncrementalActionTaker OBOmbrelApp OBOmbrelCommandFactory OBUndoMgr OBWindow OBWindowState OBClipboard OBContextMenu OBApplicationLauncher OBFindTimerRecord OBNameObject
Core/Common Core/Common/strings OBString OBStringUtil OBStringResID OBStringResList OBStringResource OBStringResourceMgr OBStringTableMgr OBFormatString OBMacRoman OBFourCharCode OBRomanNumeral
Core/Common Core/Common/values OBGenericDimension OBGenericPoint OBGenericRange OBGenericRect OBValueTriple OBMeasurement OBUnits OBScaling OBColor OBNamedColor OBHighlighterColor OBFontDesc OBFontSpec OBParagraphDesc OBParagraphSpec OBStyleSheetID OBVoiceSpec OBDescHelpers OBSet
Core/Common Core/Common/graphics OBGraphics OBGraphicsFactory OBGraphicsImp OBGraphicsValues OBOffscreenGraphics OBPaintSurface OBRegion QDRegion QuickDrawTypes OBShape OBFontTable OBFontMappingMgr OBTextAppearance OBCursor OBWaitCursor
Core/Common Core/Common/documents OBDocument OBDocumentAlerts OBDocumentSecurity OBPlatformDocument OBAutoSaveMgr OBAskBeforeAutosaveDialog OBRevertCommand OBSaveAsDialog OBSaveAsFormat OBExportPrompt
Core/Common Core/Common/files OBAtomicFileWriter OBDirectory OBDirectoryFactory OBDirectoryIterator OBDirectorySpec OBFile OBFileReplace OBFileSpec OBFileSysObj OBFileSystemFactory OBFileTypeRegistry OBPosixDirectory OBPosixDirectoryFactory OBPosixFile OBPosixFileSpec OBPosixFileSystemFactory OBPosixIterationState OBPosixPath OBStreamFormatTarget
Core/Common Core/Common/xml OBXML OBXMLFactory OBXMLNodeAccess OBXMLStringMgr OBXMLUserData OBXercesAttributeOrder OBXercesGuardedParser OBXercesNodeWriter OBXercesReleased OBXercesXML OBXercesXMLErrorHandlers OBXercesXMLFactory OBXercesXMLText
Core/Common Core/Common/text-services OBEngineText OBTextInterface OBTextPosition OBTextProcessor OBTextProcessorRegistry OBTextSpan OBTextUpdateGuard OBRangeRegion OBRangeSpec OBRangeSpecAccessor OBNestedRangeSpec OBSharedRangeSpecs OBSmartExtendRangeSpec OBSmartRanges OBSentence OBSentenceRangeSpec OBWordScanner OBParagraphIterator OBFindReplace OBTextEvent
Core/Common Core/Common/text-services/spelling OBSpellCheck OBSpellCheckDocData OBSpellCheckEngine OBSpellCheckEngineHost OBSpellCheckEngineImp OBSpellCheckProcessor OBSpellProblem OBSpellResult OBSpellingDataFolder OBSpellingInvalidateRangeMessage OBUserDictionary OBIgnoreUncapPolicy OBAutoSpellChecker OBThesaurusMeaning
Core/Common Core/Common/text-services/speech OBTextToSpeechEngine OBTextToSpeechEngineImp OBSpeechCallbackObject
Core/Common Core/Common/questions OBUserInteraction OBUserLiason OBDialogFactory OBDialogType OBCommonDialogFactory OBChooseDirectoryDialog OBProgressDialog OBProgressMessages OBProgressTaskRunner OBProgressUpdater OBProgressUpdaterImp OBProgressWindowHandle
Core/Common Core/Common/printing OBPrintAreaInfo OBPrintContext OBPrintDialog OBPrintFactory OBPrintMgr OBPrintObject OBPrintPreviewContext OBPrintSession OBPrintSettingValues OBPrintSpec OBPrinterConfig OBPageFormatState OBPDFFactory
Core/Common Core/Common/prefs OBAppPrefs OBPreference OBPreferenceEncoding OBPreferenceFile OBPrefsDataStore OBFilePreference
Macintosh Macintosh/app OMOmbrelApp OMCommandLine OMRunningCopy OMSplashScreen OMStartWindow OMOmbrelDirectoryFactory OMDisplayMgr OMTxeDependancyMgr OMWindowCascade OMWebLink OMReviewChangedMgr
Macintosh Macintosh/documents OMSPDocument OMSPDocumentCommands OMSPDocumentDialogs OMSPDocumentSheets OMRTDocument OMRTView OMBlankDocument OMDocumentWindow OMSinglePanelWindow OMImportFormatPromptFactory OMSaveAsFormatPromptFactory OMTextView
Macintosh Macintosh/script-window OMSPWindow OMScriptView OMScriptDisplay OMScriptPaneCommandHandler OMScriptPaneDragAndDrop OMSplitView OMSplitViewLayout OMSplitterClient OMSplitterDragTracker OMMultiPanelView OMPanelPlaceholderView OMRuler OMElementMenu OMSceneDragTask OMTxeScrollerPP OMViewScroller OMView OMEraseWhiteView OMParAttachmentPane OMScriptNoteWindowFactory
Macintosh Macintosh/sheets-dialogs OMDialog OMDialogClasses OMMoreContinuedSheet OMPageLayoutSheet OMRelockPageDialog OMRevisionsSheet OMRevisionDataItem OMScriptNotesSheet OMScriptNoteDataItem OMPreScanDialog OMFormatAssistantFactory OMFormatAssistantOptionsDialog OMFormatAssistantPanel OMScriptCompareController OMTextualProgressDialog OMTabPanelHandler
Macintosh Macintosh/printing OMSPPrintDialog OMSPPrintDialogSceneRange OMPrintPreviewDialog PrintPreviewPane LPageScrollAttachment OMSaveAsPDFDialogImpFactory OMSaveScriptAsPDFDialog OMSaveTextAsPDFDialog
Macintosh Macintosh/export OMAvidExportDialog OMAvidXMLExport OMAvidXMLExportFactory OMScriptNoteExportDialog OMXMLExportDialog
Macintosh Macintosh/controls LDataBrowser OBMultiStyleStaticText OMArrowStaticText OMCmdPlacard OMOtherPopupButton SLDateStaticText SLSingleKeyEditText SLVersionStaticText OMCMAttachment OMHelpKeyAttachment OMNumLockKeyAttachment OMPSScrollWheelAttachment
platform platform/framework FrameworkClasses LApplication LAttachment LBevelButton LBroadcaster LCMAttachment LClipboard LCommander LComparator LControls LDialogBox LDragAndDrop LDragTask LMenuBar LMultiPanelView LPane LPeriodical LPlaceHolder LRadioGroupView LScrollBar LScrollerView LSheet LStreamObjects LTextEditView LView LWindow LayoutPanes StDialogHandler StTempPort UCommandLine UEnvironment UReanimator URegistrar UTextTraits DataBrowserPane
platform platform/toolbox Appearance AppleEvents Bundles CarbonEvents ContextualMenus Controls CoreFoundation Cryptography Cursors DataBrowserView Drag Events FindBuffer HelpTags Images LaunchServices LayoutSection Layouts MacMemory MacTypes MacWindows Menus MouseTracking NetworkInterfaces PluginFolder PrintRecord PrivateFolder QtEvents QtScrapTypes QtStrings RunLoop Scheduler SegmentedViews SheetChanges SystemInfo TCPEndpoint QtTCPEndpoint TableControl TextUtils Toolbars WindowPlacement
platform platform/drawing DrawingDisplays DrawingFont DrawingPort DrawingRegion DrawingTypes QtDrawing
platform platform/pdf PdfDocument PdfFont PdfOutput PdfPageCompressor PdfPaintDevice PdfPaintEngine PdfTextRuns
platform platform/speech SpeechLibrary SpeechSynthesizer SpeechVoiceFolder
platform platform/spelling LinguisticFiles LinguisticSpeller LinguisticThesaurus
platform platform/installer InstallerInstallPage InstallerPane InstallerPlan InstallerSection InstallerWizard
platform platform/qt-hosts HostView PanelledPrintDialog PrintDialogExtension PrintDialogPlugins QtCustomizeToolbarDialog QtPrintDialogHost QtPrintSettingValues QtThumbScrollBar QtUserInteraction
TxeText/Common TxeText/Common/text OBTxeText OBTxeTextClipboard OBTxeTextDrawing OBTxeTextFormats OBTxeTextPages OBTxeTextRuns OBTxeTextScrolling OBTxeTextSelection OBTxeTextTyping OBTxeWrapper OBTxeData OBTxeEngine OBTxeFactory OBTxeFileHooks OBTxeConversions OBTxeStyleAccess OBTxeNotifications OBTxeContentStamp OBTxeGraphicsImp OBTxeMemoryArrays OBTxeTextHooks OBTxeTextAppearance OBTxePages OBTextChangeNotifier OBTextListener OBDrawPrepMgr OBDrawTxeText OBTxeTextScroller OBScrollable OBAutoCapitalizer OBTxeTextSpellMgr OBTxeFindReplace OBPlug OBSocket OBKeyListener OBTabKeyMessage OBTxeTextEdit OBTxeAppendedText StDrawPreparation StGuestDrawing StHideSelection StQuietFormatPosts StTextStateSaver StTxeGraphicsPort StTxeProgressScope StTxeReadTranslation
TxeText/Common TxeText/Common/paragraphs OBAbstractParagraphDataMgr OBAbstractParagraphRun OBNullParagraphDataMgr OBParagraphDataMgr OBParagraphUserData OBTextParagraphRun OBTxeParagraphRuns OBTxeParagraphSheets OBStyleRunIterator OBTextBlockIterator OBDefaultParagraphLayout
TxeText/Common TxeText/Common/embedded OBEmbedCallback OBEmbeddedHeaderMsgHandler OBEmbeddedHeaderObject OBEmbeddedMsgHandler OBEmbeddedRef OBEmbeddedRefMsgHandler OBEmbeddedTextRef OBMouseAction
TxeText/Common TxeText/Common/undo OBTxeUndo OBTxeUndoAtom
TxeText/Common TxeText/Common/clipboard OBTxeScrapBase OBTxeScrapText OBSmartCopyPasteState
TxeText/Common TxeText/Common/pages OBMultiPageData OBMultiPageText OBMultiPageTextHooks OBHeaderDisplayObject OBHeaderMgr OBPagePartText OBIdlePagination OBCheckHeaderFooterMargins OBWarnMarginsOutsidePrintableArea StPageLayout
TxeText/Common TxeText/Common/printing OBTxePrinter OBPageNavigator
TxeText/Common TxeText/Common/ruler OBRuler OBRulerClient OBRulerObject OBTabDragger OBMarginMarkerDragger
TxeText/Common TxeText/Common/commands OBTxeCmdHandler OBTxeCommand OBTxeCommandFactory
TxeText/Common TxeText/Common/documents OBTxeDocument OBTxePrintMgr OBTxePrintObject
Core/Macintosh Core/Macintosh/base OMApp OMApplicationLauncher OMClipboard OMCommandUIObject OMContextMenu OMEventLoopRunner OMIdleTimer OMKeyObservable OMPeriodicActionFactory OMThreadSyncFactory OMWindow OMFrameworkWindow OMWorkspaceHelper OMOptionCloseAttachment OMSheetDialogAttachment OMMenuFunctions OMFontMenuMgr OMDirectoryFactory OMCarbonUtils OMMouseTracker OMDragMgr OMRecentOpenedMgr
Core/Macintosh Core/Macintosh/graphics OMGraphicsFactory OMGraphicsImp OMOffscreenGraphics OMPaintSurface
Core/Macintosh Core/Macintosh/printing OMPrintArea OMPrintContext OMPrintFactory OMPrintRecord OMPrintSession OMPrintSpec OMPrintToPDFContext OMPDFFactory OMPageSetupDialog OMGenericPrintDialog
Core/Macintosh Core/Macintosh/questions OMDialogFactory OMOmbrelCommonDialogFactory OMNibDialog OMRunValueDialog OMChooseFolderDialog OMNavFileChooser OMCoreProgressWindow OMCoreProgressor OMProgressUpdater OMUserLiason OMSaveAsDialog OMSaveAsDialogBase OMAskBeforeAutosaveDialog
Core/Macintosh Core/Macintosh/documents OMDocument OMDocumentProxyObject OMElementChoice OMParDataEntry
Core/Macintosh Core/Macintosh/text-services OBProxSpellCheckEngine OBProxUserDictionary OMSpellCheckEngineHost OMTextToSpeechEngineImp
Core/Macintosh Core/Macintosh/controls OMBasicHiliteTableView OMDataIDTable OMTableDragTask OMTableSelector OMTableView OMIconPane OMThemeTextBox OMKeyUpperCaseAttachment OMScrollWheelAttachment
"""

# Tests follow the class they test into the mirrored folder of tests/. These test files test several classes, or a
# class that moved to another layer while the test needs the fixtures of its old one.
TEST_MOVES = """
tests/Common tests/Common/exporters OBBinaryExportTest OBHTMLExportTest OBRTFExportTest OBTextExportTest
tests/Common tests/Common/script-text OBEmbeddedObjectsTest OBParagraphRunsTest OBStoredManagersTest OBStreamVectorsTest
tests/Common tests/Common/script-text/dual-dialogue OBDualDialogueEditingTest
tests/Common tests/Common/script-text/revisions OBSPTextRevisionDrawingTest
tests/Common tests/Common/script-text/notes OBScriptNotesTest
tests/Common tests/Common/script-pane OBScriptPaneKeysTest OBTextDisplayTest OBTextNavigatorsTest OBTextPaneMouseTest
tests/Common tests/Common/script-pane/finders OBFindersTest
tests/Common tests/Common/script-document OBSPDocumentXMLTest
tests/Common tests/Common/file-formats/xml-text OBXMLAttributesTest
tests/Common tests/Common/file-formats/xml-script OBXMLEmbeddedObjectsTest OBXMLScriptSettingsTest OBXMLWindowAndSplitStateTest
tests/Common tests/Core/Macintosh OBBackupMgrTest
tests/Core/Common tests/Core/Common/values OBGenericGeometryTest
tests/Core/Common tests/Core/Common/base OBKeyAndEventTest
tests/Core/Common tests/Core/Common/streams OBValueStreamsTest
tests/Core/Common/Streams tests/Core/Common/streams *
tests/Core/Macintosh tests/TxeText/Macintosh OMTextEngineGraphicsTest OMTextEngineLayoutTest OMTextEngineFixture
tests/Macintosh tests/Macintosh/controls KeyAttachmentsTest SmallPanesTest
tests/Macintosh tests/Macintosh/printing OBRTDocumentPrintTest OBSPToPDFExportObjectTest OBSaveAsPDFDialogTest ScriptPrintLayoutTest
tests/Macintosh tests/Macintosh/documents OMSPDocumentProgramTest
tests/Macintosh tests/Macintosh/script-window OMTxeTextPPScriptTest
tests/Macintosh tests/Macintosh/app OMWindowMenusTest OmbrelProgramTest OmbrelRoadTest
tests/platform tests/platform/framework ApplicationRunTest CommanderChainTest
tests/platform tests/platform/spelling LinguisticTest
tests/platform tests/platform/pdf PdfPortTest
tests/TxeText/Common tests/TxeText/Common/text OBTxeHooksTest OBTxeTextEditingTest
tests/Core/Macintosh tests/Core/Macintosh/printing OMPrintTest OBPrintObjectTest
tests/Core/Macintosh tests/Core/Macintosh/text-services OMAutoSpellCheckerTimerTest
"""

# The layer check's folders and ranks once the folders above are in place: a folder's concern subfolders are ranked
# where they include one another one way only, and share a rank where they include each other.
LAYERS = """
  "Core/Common|0|neutral"
  "platform/pdf|1|platform"
  "platform/speech|1|platform"
  "platform/spelling|1|platform"
  "platform/drawing|2|platform"
  "platform/toolbox|3|platform"
  "platform/framework|3|platform"
  "platform/qt-hosts|3|platform"
  "platform/installer|4|platform"
  "platform|4|platform"
  "carbon-wrappers|5|platform"
  "Core/Macintosh/base|6|platform"
  "Core/Macintosh/graphics|6|platform"
  "Core/Macintosh/text-services|6|platform"
  "Core/Macintosh/printing|7|platform"
  "Core/Macintosh/questions|8|platform"
  "Core/Macintosh/documents|9|platform"
  "Core/Macintosh/controls|9|platform"
  "Core/Macintosh|9|platform"
  "text-engine|10|neutral"
  "TxeText/Common/text|11|neutral"
  "TxeText/Common/paragraphs|11|neutral"
  "TxeText/Common/embedded|11|neutral"
  "TxeText/Common/undo|11|neutral"
  "TxeText/Common/clipboard|11|neutral"
  "TxeText/Common/pages|12|neutral"
  "TxeText/Common/printing|12|neutral"
  "TxeText/Common/ruler|12|neutral"
  "TxeText/Common/commands|12|neutral"
  "TxeText/Common/editing|12|neutral"
  "TxeText/Common/documents|13|neutral"
  "TxeText/Common|13|neutral"
  "TxeText/Macintosh|14|platform"
  "Common|15|neutral"
  "Macintosh|16|platform"
  "tagging|16|platform"
  "advice|16|platform"
  "ombrel|17|program"
  "quendar|17|program"
  "orvalis|17|program"
  "ombrel-setup|17|program"
  "plugins|17|program"
"""
LAYER_CHECK = "cmake/CheckLayerIncludes.cmake"

# Headers nothing includes any more.
REMOVED = ["Common/OBNavigateSceneMessage.h", "Common/OBTabKeyMessage.h", "Core/Macintosh/OMNSAutoreleasePool.h"]

SOURCE_SUFFIXES = (".h", ".cpp")
TEXT_SUFFIXES = (".h", ".cpp", ".txt", ".cmake", ".md", ".py", ".json", ".in")


def parse(table):
    for line in table.strip().splitlines():
        old, new, *names = line.split()
        yield old, new, names


def layer_of(folder):
    parts = folder.split("/")
    return "/".join(parts[:2]) if parts[0] in ("Core", "TxeText", "tests") else parts[0]


def planned_moves():
    """(old path, new path) of every file to move, whether or not it is still at its old place."""
    moves = []
    tested = set()
    for old, new, names in parse(TEST_MOVES):
        for name in names:
            tested.add((old, name))
    for table in (MOVES, TEST_MOVES):
        for old, new, names in parse(table):
            if names == ["*"]:
                moves.append((old + "/", new + "/"))
                if os.path.isdir(old):
                    moves += [(f"{old}/{f}", f"{new}/{f}") for f in sorted(os.listdir(old))]
                continue
            for name in names:
                for suffix in SOURCE_SUFFIXES:
                    moves.append((f"{old}/{name}{suffix}", f"{new}/{name}{suffix}"))
                # A class's test follows it when it stays in its layer.
                test_old = f"tests/{old}"
                if table is MOVES and layer_of(old) == layer_of(new) and (test_old, name + "Test") not in tested:
                    moves.append((f"{test_old}/{name}Test.cpp", f"tests/{new}/{name}Test.cpp"))
    return moves


def git(*args):
    subprocess.run(["git", *args], check=True)


def move_files(moves):
    for old, new in moves:
        if os.path.isfile(old) and not os.path.exists(new):
            os.makedirs(os.path.dirname(new), exist_ok=True)
            git("mv", old, new)
    for path in REMOVED:
        if os.path.isfile(path):
            git("rm", "-q", path)


def rewrite_paths(moves):
    """Rewrites paths in quotes or backquotes: a moved source, or any path under a moved folder."""
    renames = {old: new for old, new in moves if old.endswith((".h", ".cpp", "/"))}
    alternatives = "|".join(re.escape(old) + ("[^\"`]*" if old.endswith("/") else "")
                            for old in sorted(renames, key=len, reverse=True))
    pattern = re.compile('(["`])(' + alternatives + ')\\1')
    files = subprocess.run(["git", "ls-files"], check=True, capture_output=True, text=True).stdout.split()
    for path in files:
        if not path.endswith(TEXT_SUFFIXES) or not os.path.isfile(path):
            continue
        with open(path, encoding="utf-8", errors="surrogateescape") as f:
            text = f.read()
        changed = pattern.sub(lambda m: m.group(1) + renamed(m.group(2), renames) + m.group(1), text)
        if changed != text:
            with open(path, "w", encoding="utf-8", errors="surrogateescape") as f:
                f.write(changed)


def renamed(path, renames):
    """Where the path ends up, through every later move of the place it moved to."""
    seen = set()
    while path not in seen:
        seen.add(path)
        folders = [old for old in renames if old.endswith("/") and path.startswith(old)]
        if path in renames:
            path = renames[path]
        elif folders:
            folder = max(folders, key=len)
            path = renames[folder] + path[len(folder):]
    return path


def rank_layers():
    """Gives the layer check the folders and ranks of the tree as moved."""
    with open(LAYER_CHECK, encoding="utf-8") as f:
        text = f.read()
    changed = re.sub(r"set\(layers\n.*?\)\n", lambda m: "set(layers\n" + LAYERS.strip("\n") + ")\n", text,
                     count=1, flags=re.S)
    if changed != text:
        with open(LAYER_CHECK, "w", encoding="utf-8") as f:
            f.write(changed)


def main():
    if not os.path.exists(".git"):
        sys.exit("run from the root of a checkout")
    moves = planned_moves()
    move_files([(old, new) for old, new in moves if not old.endswith("/")])
    rewrite_paths(moves)
    rank_layers()


if __name__ == "__main__":
    main()
