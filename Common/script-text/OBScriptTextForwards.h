// Declarations of the script text's classes, for headers that name them only by pointer or reference and so need
// not pull in their definitions.
#pragma once

#include <cstdint>

// These names stay incomplete until their own headers are included. That is enough to hold or pass
// a pointer or reference, but calling a member, deriving from the class, taking its size or
// deleting through a pointer needs the definition.
class OBBaseToken;
// The key, struct or class, should match the definition: the language lets them differ, but
// compilers warn about it and Microsoft's puts the key into linked names.
struct OBEmbedRefHolder;
class OBEmbeddedOBTextMsgHandler;
class OBHeaderFooterTimeHandler;
class OBKeptStreamObject;
class OBMoreContinuedVisitor;
class OBNameObjectVisitor;
class OBNoteMarkerVisitor;
class OBNullStreamObject;
class OBOmbrelTxeUndo;
struct OBParDataInfo;
class OBParagraphRef;
class OBParagraphRunVisitor;
class OBRevisionObjectVisitor;
class OBSPParagraphDataMgr;
class OBSPParagraphRun;
class OBSPScrapText;
class OBSPText;
class OBSPTextCommandDelegate;
class OBSPTextData;
struct OBSPTextEngineDefaults;
class OBScript;
class OBScriptCmdHandler;
class OBScriptRange;
struct OBTypedKey;
class StKeepSelection;

// characters
class OBActor;
class OBCharacter;
class OBVoicePrefs;

// dual-dialogue
class OBEmbeddedDualDialogue;
class OBExpandDualDialogueAction;
class OBToggleDualDialogueCommand;

// notes
class OBNoteMarker;
class OBScriptNote;
class OBScriptNoteMgr;
class OBScriptNoteWindow;
class OBScriptNoteWindowFactory;

// pagination
class OBAutoContinuedsProcessor;
class OBBreakWindow;
class OBLockedPageMgr;
class OBLockedPageText;
class OBMoreContinued;
struct OBPageMarks;
class OBPageRun;
class OBSPLockedPageText;
class OBSPTextPagination;

// revisions
class OBDeletionMgr;
class OBDeletionRun;
struct OBRevisedRun;
class OBRevisedText;
class OBRevisionMgr;
class OBRevisionObject;
struct OBRevisionRunLook;
class OBTxeRevisedText;
class StSuspendRevisionMarking;
class TextRevisionStyleHandler;

// scenes
class OBEmbeddedOmittedScene;
class OBIndexCardPrefs;
class OBSceneCopyScrap;
class OBSceneIterator;
class OBSceneNumberMgr;
class OBSceneRangeSpec;
class OBSceneSummaryEmbedRef;
// The fixed underlying type makes the enum complete here, so it can be held and passed by value
// without its enumerators. The definition must name the same type, or the two clash.
enum class OBParagraphMarkKind : std::int32_t;

// typing
class OBAutoCastListProcessor;
class OBChangeCurrentElementCommand;
class OBMacroHandler;
class OBMacroObject;
class OBSmartTypeMgr;
