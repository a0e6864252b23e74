/*
 * Fills the globals' tables of hooks, style procedures and paragraph procedures with the engine's
 * own functions, or with small ones that do nothing or return a neutral value. Code that calls
 * through a slot then gets built-in behaviour until another function is put there. One helper
 * fills each table, and the helpers do not depend on their order. Create in txeDocument.cpp copies
 * the hook table into the new document, so a later change to the globals' table does not reach
 * documents already made.
 */
#include "text-engine/internal/txeCaret.h"
#include "text-engine/internal/txeCaretMove.h"
#include "text-engine/internal/txeCharClass.h"
#include "text-engine/internal/txeFontHook.h"
#include "text-engine/internal/txeLineBreak.h"
#include "text-engine/internal/txePageFit.h"
#include "text-engine/internal/txeTextDrawing.h"
#include "text-engine/internal/txeTextMeasuring.h"
#include "text-engine/internal/txeWideText.h"
#include "text-engine/txeBlockLayout.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeGraphicDevice.h"
#include "text-engine/txeHooks.h"
#include "text-engine/txePagePrinting.h"
#include "text-engine/txeScrolling.h"
#include "text-engine/txeSelection.h"

namespace {

// The record type is a template parameter, so one body serves the record notices of both styles
// and paragraphs. It leaves the record alone and returns the document it was given.
template <class Record>
txeDocument* FirstArgument(txeDocument* document, Record*, std::int32_t)
{
    return document;
}

// Has the five-argument shape of the range slots, which the three-argument FirstArgument cannot
// fill. It too hands the document back.
txeDocument* RangeNoticeFirstArgument(txeDocument* document, txeStyleRecord*, std::int32_t, std::int32_t,
                                      std::int32_t)
{
    return document;
}

// The lambdas capture nothing and so keep no state between calls or documents. Those that return a
// value give 0, except RunLengthHook.
void InstallDefaultHooks(txeHookTable& hooks)
{
    hooks.LayoutNoticeHook = txeDefaultLayoutNotice;
    hooks.ScrollNoticeHook = [](txeDocument*, std::int32_t, std::int32_t, std::int16_t) {};
    hooks.ClipHook = [](txeDocument*, std::int16_t, const txePoint*, std::int32_t) {};
    hooks.DrawPageAreaHook = [](txeDocument*, txeMemory, std::int32_t, std::int32_t, const txePoint*, std::int16_t,
                                std::int32_t) {};
    hooks.OffscreenHook = [](txeDocument*, std::int32_t, std::int16_t, void*, void*, std::int32_t) {};
    hooks.ProgressHook = [](txeDocument*, std::int16_t, std::int32_t, std::int32_t) {};
    hooks.UndoNoticeHook = [](txeDocument*, void*, std::int32_t, std::int16_t) {};
    hooks.OffsetsShiftedHook = [](txeDocument*, std::int32_t, std::int32_t) {};
    hooks.ClickLoopHook = [](txeDocument*, std::int16_t, std::int32_t, std::int32_t, const txeSelectionPoint*,
                             const txeSelectionPoint*) {};
    hooks.PageInsetsHook = [](txeDocument*, std::int32_t, txeRect*, std::int32_t) {};
    hooks.SpareHook = [](txeDocument*) -> std::int32_t { return 0; };
    hooks.KeyBufferHook = [](txeDocument*, const std::uint8_t*, std::int32_t) -> std::int32_t { return 0; };
    hooks.LoadBlockTextHook = txeDefaultLoadBlockText;
    hooks.BlockSplitHook = txeDefaultBlockSplit;
    hooks.ParagraphBoundsHook = txeDefaultParagraphBounds;
    hooks.WordBreakHook = txeDefaultWordBreakHook;
    hooks.BuildLineHook = txeBuildLine;
    hooks.AcceptLineHook = txeAcceptLine;
    hooks.LineBuiltHook = txeDefaultLineBuilt;
    hooks.BlockLaidOutHook = txeDefaultBlockLaidOut;
    hooks.CharClassHook = txeDefaultCharClassHook;
    // Accepts the length it is offered, so a run is not cut short by default: a proposal of 12
    // stays 12.
    hooks.RunLengthHook = [](txeDocument*, txeLayoutState*, const std::uint8_t*, txeStyleRecord*, std::int32_t,
                             std::int32_t proposedLength) { return proposedLength; };
    hooks.FontHook = txeDefaultFontHook;
    hooks.DrawingBracketHook = txeDrawingBracket;
    hooks.CaretHook = txeCaretHook;
    hooks.DrawExtrasHook = txeDrawInvisibles;
    hooks.PointToOffsetHook = txeHitTest;
    hooks.MultiRangeHook = txeRangesToShape;
    hooks.HighlightHook = txePaintHighlightShape;
    hooks.IdleHook = txeBlinkText;
    hooks.SubstituteCharHook = txeSmartQuote;
    hooks.DrawPageHook = txeDefaultDrawPage;
    hooks.AutoScrollHook = txeDefaultAutoScrollHook;
}

// FillFirstRecords calls a style's recordCreated without a null test, though it tests measure
// first, so that slot needs a function even when there is nothing to do.
void InstallDefaultStyleProcs(txeStyleProcs& procs)
{
    procs.measure = txeMeasureStyleProc;
    procs.setPort = txeSetPortStyle;
    procs.charPositions = txeMeasureText;
    procs.charClass = txeCharClass;
    procs.drawText = txeDrawText;
    procs.slot4 = [](txeDocument*, txeStyleRecord*) -> std::int32_t { return 0; };
    procs.recordCreated = FirstArgument<txeStyleRecord>;
    procs.recordDeleted = FirstArgument<txeStyleRecord>;
    procs.recordChanged = FirstArgument<txeStyleRecord>;
    procs.beforeSave = FirstArgument<txeStyleRecord>;
    procs.rangeNotice = RangeNoticeFirstArgument;
    procs.rangeNotice2 = RangeNoticeFirstArgument;
    procs.activate = RangeNoticeFirstArgument;
    procs.insertionRefresh = txeStripHidden;
    procs.click = [](txeDocument*, txeStyleRecord*, std::int16_t, std::uint32_t, const txePoint*,
                     std::int32_t) -> std::int32_t { return 0; };
    procs.widen = txeWidenText;
    procs.narrow = txeNarrowText;
}

// A paragraph's recordCreated is likewise called untested when a document is made. Tabs get
// working defaults here, while lineDrawn does nothing.
void InstallDefaultParProcs(txeParProcs& procs)
{
    procs.lineDrawn = [](txeDocument*, txeRunWalker*, txeLineRecord*, txeDrawInfo*) {};
    procs.tabPosition = txeTabPosition;
    procs.drawTab = txeDrawTabLeader;
    procs.recordCreated = FirstArgument<txeParRecord>;
    procs.recordDeleted = FirstArgument<txeParRecord>;
    procs.recordChanged = FirstArgument<txeParRecord>;
}

} // namespace

void txeDefaultLayoutNotice(txeDocument*, txeLayoutState*, std::int16_t) {}

// Slots that layout, drawing, selection and editing fill are installed with those parts of the engine.
void txeInstallDefaultProcedures(txeGlobals* globals)
{
    // Each helper overwrites the slots of its table, so functions of a caller's own have to be put
    // in the globals after this has run.
    InstallDefaultHooks(globals->defaultHooks);
    InstallDefaultStyleProcs(globals->defaultStyleProcs);
    InstallDefaultParProcs(globals->defaultParProcs);
    globals->prepareInsertedStyle = txeDefaultPrepareInsertedStyle;
}
