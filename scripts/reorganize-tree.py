#!/usr/bin/env python3
"""Moves the sources into folders that show their libraries, and rewrites every include path to match.

Run from the root of a checkout. It can be run again, and on a branch that was started before the move: files
still at an old place are moved, and includes, CMake files and documents naming an old path are rewritten. Files
already moved are left as they are.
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
"""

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
    """Rewrites paths in quotes or backquotes: a moved header, or any path under a moved folder."""
    renames = {old: new for old, new in moves if old.endswith((".h", "/"))}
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
    if path in renames:
        return renames[path]
    folder = max((old for old in renames if old.endswith("/") and path.startswith(old)), key=len)
    return renames[folder] + path[len(folder):]


def main():
    if not os.path.exists(".git"):
        sys.exit("run from the root of a checkout")
    moves = planned_moves()
    move_files([(old, new) for old, new in moves if not old.endswith("/")])
    rewrite_paths(moves)


if __name__ == "__main__":
    main()
