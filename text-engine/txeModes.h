// The modes the engine's display and editing calls take and the phases and kinds its hooks are told, named with the
// values that files, hooks and the application rely on.
#pragma once

#include <cstdint>

// Draw modes of every display, editing and formatting call.
using txeDrawMode = std::int16_t;
inline constexpr txeDrawMode kTxeDrawNone = 0;     // lines are only laid out and counted
inline constexpr txeDrawMode kTxeDrawDefault = 1;  // editing and formatting calls take it as kTxeDrawErase
// Lines drawn over what is there, the caret hidden meanwhile, areas the text left repainted.
inline constexpr txeDrawMode kTxeDrawOver = 2;
// Lines drawn over a background taken as clean (nothing repainted, the caret left alone), in or-mode or
// exclusive-or mode.
inline constexpr txeDrawMode kTxeDrawClean = 3;
inline constexpr txeDrawMode kTxeDrawCleanXor = 4;
inline constexpr txeDrawMode kTxeDrawErase = 5;  // each line erased and drawn again
inline constexpr txeDrawMode kTxeDrawEraseClean = 6;
inline constexpr txeDrawMode kTxeDrawEraseCleanXor = 7;
// As kTxeDrawOver, kTxeDrawClean and kTxeDrawCleanXor, with the OffscreenHook told before and after.
inline constexpr txeDrawMode kTxeDrawOffscreen = 8;
inline constexpr txeDrawMode kTxeDrawOffscreenClean = 9;
inline constexpr txeDrawMode kTxeDrawOffscreenCleanXor = 10;
// Editing and formatting calls draw a change they are asked to draw by default by erasing and drawing its lines.
constexpr txeDrawMode txeEditingDrawMode(txeDrawMode mode)
{
    return mode == kTxeDrawDefault ? kTxeDrawErase : mode;
}

// Two modes in which the draw-text procedure draws its text gray.
inline constexpr txeDrawMode kTxeDrawGray = 11;
inline constexpr txeDrawMode kTxeDrawGrayAlso = 12;
// Page extras go to the page decorations instead of the DrawPageAreaHook.
inline constexpr txeDrawMode kTxeDrawPageAreas = -32;

// Whether a call draws what it changed, or leaves drawing to a later redisplay.
enum class txeDraw { No, Yes };

// CaretHook modes.
inline constexpr std::int16_t kTxeCaretToggle = 1;
inline constexpr std::int16_t kTxeCaretShow = 3;
inline constexpr std::int16_t kTxeCaretHide = 4;
inline constexpr std::int16_t kTxeCaretHideForChange = 5;
inline constexpr std::int16_t kTxeCaretStamp = 6;   // stamps the blink time of a hidden caret, draws nothing
inline constexpr std::int16_t kTxeCaretRedraw = 7;  // redraws a visible caret in or-mode
inline constexpr std::int16_t kTxeCaretAgain = 8;   // after a redisplay
inline constexpr std::int16_t kTxeCaretLocate = 9;  // stores the caret's place in the remembered caret, draws nothing

// LayoutNoticeHook phases.
inline constexpr std::int16_t kTxeLayoutBlockBegins = 0;
inline constexpr std::int16_t kTxeLayoutBeforeLine = 1;
inline constexpr std::int16_t kTxeLayoutBlockEnds = 2;

// What the BlockLaidOutHook is told was done.
enum : std::int16_t {
    kTxeLinesReplaced = 0,
    kTxeLinesEmpty = 1,
    kTxeLinesPlaceholder = 3,
    kTxeLinesPartial = 4,
    kTxeLinesFull = 5
};

// DrawingBracketHook phases.
inline constexpr std::int16_t kTxeBracketBegin = 0;
inline constexpr std::int16_t kTxeBracketEnd = 1;

// DrawPageHook phases: before a page, after it, once at the end, and the highlight's entry into a page.
inline constexpr std::int16_t kTxePageBefore = 0;
inline constexpr std::int16_t kTxePageAfter = 2;
inline constexpr std::int16_t kTxePagesDone = 1;
inline constexpr std::int16_t kTxePageHighlight = 3;

// ClipHook and OffscreenHook phases.
inline constexpr std::int16_t kTxeBeforeRedraw = 0;
inline constexpr std::int16_t kTxeAfterRedraw = 1;

// IdleHook phases: the caret's blink is due, or it is not.
inline constexpr std::int16_t kTxeIdleBlinkDue = 1;
inline constexpr std::int16_t kTxeIdleQuiet = 2;

// Click phases of click tracking, the ClickLoopHook and the click procedure of styles.
inline constexpr std::int16_t kTxeMouseDown = 0;
inline constexpr std::int16_t kTxeMouseStillDown = 1;
inline constexpr std::int16_t kTxeMouseUp = 2;

// ProgressHook operations.
inline constexpr std::int16_t kTxeProgressLayout = 0;
inline constexpr std::int16_t kTxeProgressCopyOut = 1;
inline constexpr std::int16_t kTxeProgressInsert = 2;
inline constexpr std::int16_t kTxeProgressSave = 3;
inline constexpr std::int16_t kTxeProgressRead = 4;

// UndoNoticeHook phases.
inline constexpr std::int16_t kTxeUndoPrepared = 0;
inline constexpr std::int16_t kTxeUndoPerformed = 1;

// Operations of an io procedure (txeIoProc): read or write at the position, the same into or from a byte array, the
// end of file, set the position, set the end of file (when writing), the file's reference number.
inline constexpr std::int16_t kTxeIoBytes = 0;
inline constexpr std::int16_t kTxeIoArray = 1;
inline constexpr std::int16_t kTxeIoEndOfFile = 2;
inline constexpr std::int16_t kTxeIoSetPosition = 3;
inline constexpr std::int16_t kTxeIoSetEndOfFile = 4;
inline constexpr std::int16_t kTxeIoReferenceNumber = 5;

// Events of the globals' document-event procedure.
inline constexpr std::int16_t kTxeGlobalsEvent = 0;
inline constexpr std::int16_t kTxeDocumentCreated = 1;
inline constexpr std::int16_t kTxeDocumentDisposing = 2;
