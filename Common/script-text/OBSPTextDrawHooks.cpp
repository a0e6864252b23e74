/*
 * Draws a script's text with its revision colours, and beside it the margin marks, scene numbers
 * and zigzags. The run hook changes the walker's style, lets the engine draw and puts the style
 * back; the line hook adds what stands beside the line and then calls the engine's own hook. A
 * mark left while a run is drawn waits in the text's revision draw state until LineRevisionMark
 * takes it, so a line's hook has to come after its runs.
 */
#include "Common/script-text/OBSPTextDrawHooks.h"

#include "Common/script-text/revisions/OBDeletionMgr.h"
#include "Common/reports/OBPrintOptions.h"
#include "Common/script-text/scenes/OBSceneNumberMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextEngineHooks.h"
#include "Common/script-text/revisions/OBTxeRevisedText.h"
#include "Common/script-text/revisions/TextRevisionStyleHandler.h"
#include "Core/Common/values/OBFontSpec.h"
#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/values/OBScaling.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeTextHooks.h"
#include "text-engine/txeBlockLookup.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txePlatformGraphics.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr txeColor kBlack{0, 0, 0, 0};
constexpr txeColor kWhite{0xFFFF, 0xFFFF, 0xFFFF, 0};
constexpr txeColor kComparisonRed{0xFFFF, 0, 0, 0};
constexpr txeColor kComparisonBlue{0, 0, 0xFFFF, 0};
// Room between a margin mark or a zigzag and what it stands beside.
constexpr int kMarkGap = 5;

// One call of the run drawing, handed on unchanged to the engine's own.
struct RunCall {
    txeDocument* document;
    txeRunWalker* walker;
    const std::uint8_t* text;
    std::int32_t start;
    std::int32_t count;
    txeDrawInfo* info;
    std::int32_t extraWidth;
    txeDrawMode drawMode;

    void DrawAsEngine() const
    {
        // Goes to the default hooks, as the document's own would lead back into the run hook.
        OBSPTextEngineDefaultHooks().drawText(document, walker, text, start, count, info, extraWidth, drawMode);
    }
};

bool PrintsColoredText()
{
    return OBPrintOptions::ReadPrintColoredText();
}

// Texts of no styled text object: the engine's drawing in black on white, unless printed without colour.
void DrawPlainRun(const RunCall& run)
{
    if ((run.document->attributes & kTxePrinting) != 0 && !PrintsColoredText()) {
        run.DrawAsEngine();
        return;
    }
    txeStyleRecord& style = *run.walker->walkStyle;
    // The engine reads the walker's record itself, so the changes are made in place and undone
    // from this copy.
    const txeStyleRecord saved = style;
    txePlatformGraphics& graphics = txeGraphics();
    if (style.textColor == kBlack)
        graphics.SetForeColor(kBlack);
    style.backColor = kWhite;
    graphics.SetBackColor(kWhite);
    run.DrawAsEngine();
    style = saved;
}

std::int32_t CurrentRevisionID(OBSPText& text)
{
    OBRevisionMgr& revisions = text.Data().Data().mRevisionMgr;
    // CurrentRevision is dereferenced only when there are revisions; 0 stands for none.
    return revisions.GetRevisions().empty() ? 0 : revisions.CurrentRevision()->GetID();
}

OBGenericPoint<int> Unzoomed(const OBTxeText& text, std::int32_t x, std::int32_t y)
{
    // Divides by the zoom and rounds to the nearest unit: at 1500 thousandths, 301 becomes 201.
    const double zoom = text.ScaleThousandths() / 1000.0;
    return {static_cast<int>(std::lround(x / zoom)), static_cast<int>(std::lround(y / zoom))};
}

void DrawZigzag(OBTxeText& owner, const txeDrawInfo& info)
{
    OBGraphics graphics = owner.NewGraphics();
    const OBPen pen({1, 1}, OBRevisionObject::FirstSetColor(), OBPattern::Solid);
    const std::vector<OBGenericPoint<int>> corners =
        ZigzagPoints(Unzoomed(owner, info.startX, info.baseline), Unzoomed(owner, info.endX, info.endBaseline));
    // There are always at least two corners, the start and the end, so even a very short run gets
    // a line.
    for (std::size_t corner = 1; corner < corners.size(); ++corner)
        graphics.DrawLine(corners[corner - 1], corners[corner], pen);
}

void DrawTextRun(OBTxeText& owner, const RunCall& run)
{
    txeStyleRecord& style = *run.walker->walkStyle;
    // Taken before ApplyRevisionStyle can change the style, because the tests for comparison
    // colours and for black below are about the run's own colour.
    const txeColor ownColor = style.textColor;
    const bool printing = owner.IsPrinting();
    OBRevisionRunLook look;
    auto* script = dynamic_cast<OBSPText*>(&owner);
    if (script && style.styleClass != 0) {
        TextRevisionStyleHandler handler;
        ApplyRevisionStyle(*script, run.document, *run.walker, run.info->segmentOffset, CurrentRevisionID(*script),
                           style.styleClass, look, handler);
    }
    if (script && script->IsComparisonText() && (ownColor == kComparisonRed || ownColor == kComparisonBlue))
        script->SetRevisionDrawState(kOBComparisonLineMark);
    // Saved after the revision style is applied: at the end the text colour first returns to this
    // value, and OBRestoreRevisionStyle then takes back what the revision changed.
    const txeColor savedColor = style.textColor;
    const txeColor savedBackground = style.backColor;
    txePlatformGraphics& graphics = txeGraphics();
    // The port may keep its colour from run to run, so a revision's colour goes with its run.
    const txeColor savedPen = graphics.ForeColor();
    // Text with a colour of its own keeps it unless a revision forces another; black text takes
    // the owner's foreground colour. Printing without colour skips both.
    if ((!printing || PrintsColoredText()) && (ownColor == kBlack || look.mColorForced)) {
        style.textColor = OBToTxeColor(look.mColorForced ? look.mColor : owner.ForegroundColor());
        graphics.SetForeColor(style.textColor);
    }
    if (!printing && style.backColor == kWhite)
        style.backColor = OBToTxeColor(owner.BackgroundColor());
    run.DrawAsEngine();
    graphics.SetForeColor(savedPen);
    style.textColor = savedColor;
    OBRestoreRevisionStyle(*run.walker, look);
    style.backColor = savedBackground;
    if (!printing && style.zigzagMark != 0)
        DrawZigzag(owner, *run.info);
}

// Finds the end of a visual line, which may span several records, as the start of the record after
// its last one. Record starts count from the block: with a block at 1000 and a next record at 80,
// the line ends at 1080.
std::int32_t LineEnd(const txeDrawInfo& info, std::int32_t start)
{
    const txeTextBlock& block = *info.block;
    const txeOffsetPair records = txeVisualLineRecords(block, start);
    txeLineRecord after;
    txeGetRecord(block.lineRecords, records.end + 1, &after);
    return block.start + after.start;
}

// The revision level of the locked span holding a position: that of the last locked page starting at or before it.
std::int32_t LockedSpanRevision(const OBLockedPageMgr& lockedPages, std::int32_t position)
{
    // Stays -1 when no placed page starts at or before the position. Stopping at the first later
    // page relies on the runs being in order of position: with pages at 0, 400 and 900, position
    // 500 gets the level of the page at 400.
    std::int32_t revision = -1;
    for (const OBPageRun& run : lockedPages.GetRuns()) {
        if (run.IsPlaced() && run.GetPosition() > position)
            break;
        if (run.IsPlaced())
            revision = run.GetRevisionIDAtPageCreation();
    }
    return revision;
}

// Draws one line of text beside a drawn line, on the line's baseline, in a box from left to right of the page area's
// left edge.
void DrawBesideLine(OBSPText& text, const txeDrawInfo& info, const std::string& shown, const OBFontSpec& font,
                    OBGenericRange<int> across, int justification)
{
    OBGraphics graphics = text.NewGraphics();
    const OBFontMetrics metrics = graphics.GetFontMetrics(font);
    const OBGenericPoint<int> baseline = Unzoomed(text, info.viewOffset.h, info.baseline);
    const int pageLeft = baseline.mX + text.PageAreaBounds().Left();
    // Raising the box by the ascent puts the text's baseline on the line's: a baseline of 200 and
    // an ascent of 10 put the top at 190.
    const int top = baseline.mY - metrics.mAscent;
    graphics.DrawTextInRect(shown, {pageLeft + across.mStart, top, pageLeft + across.mEnd, top + metrics.GetHeight()},
                            justification, font);
}

int BoxWidth(OBSPText& text, const std::string& shown, const OBFontSpec& font)
{
    return text.NewGraphics().GetTextDimension(shown, font).mWidth + kMarkGap;
}

void DrawMarginMark(OBSPText& text, const txeRunWalker& walker, const txeDrawInfo& info, const std::string& mark)
{
    // The size is in 65536ths of a point, so 786432 is 12 points.
    const auto size = static_cast<std::int32_t>(std::lround(walker.walkStyle->pointSize / 65536.0));
    OBColor color = OBColor::Black();
    // Only on screen does a mark in the default revision colour follow the foreground colour; in
    // print it stays black.
    if (!text.IsPrinting() && color == OBRevisionObject::DefaultColor())
        color = text.ForegroundColor();
    const OBFontSpec font(OBFontSpec::DefaultFontName(), size, 0, color, OBColor::White(), 0, 0);
    const int right = text.Data().Data().mRevisionMgr.GetLocation();
    DrawBesideLine(text, info, mark, font, {right - BoxWidth(text, mark, font), right}, OBJustification::Right);
}

// The scene number of a heading beside the heading's first line, in either margin or both.
void DrawSceneNumbers(OBSPText& text, const txeLineRecord& line, const txeDrawInfo& info)
{
    // A heading that wraps shows its number once, beside its first line.
    if ((line.flags & kTxeLineBeginsParagraph) == 0)
        return;
    OBSceneNumberMgr& numbers = text.Data().Data().mSceneNumberMgr;
    const std::string number =
        numbers.GetParagraphMark(OBParagraphMarkKind::Number, OBTextPosition(info.segmentOffset));
    if (number.empty())
        return;
    OBFontSpec font = numbers.GetFontSpec();
    font.SetTextColor(text.IsPrinting() && !PrintsColoredText() ? OBRevisionObject::DefaultColor()
                                                                  : text.ForegroundColor());
    const int width = BoxWidth(text, number, font);
    // The left location is where the box begins and the right location where it ends: with a width
    // of 25, a left location of 40 gives 40 to 65 and a right one of 560 gives 535 to 560.
    if (numbers.GetShowNumbersOnLeft()) {
        const int left = numbers.GetLeftLocation();
        DrawBesideLine(text, info, number, font, {left, left + width}, OBJustification::Left);
    }
    if (numbers.GetShowNumbersOnRight()) {
        const int right = numbers.GetRightLocation();
        DrawBesideLine(text, info, number, font, {right - width, right}, OBJustification::Right);
    }
}

} // namespace

void OBSPTextRunDrawHook(txeDocument* document, txeRunWalker* walker, const std::uint8_t* text, std::int32_t start,
                         std::int32_t count, txeDrawInfo* info, std::int32_t extraWidth, txeDrawMode drawMode)
{
    const RunCall run{document, walker, text, start, count, info, extraWidth, drawMode};
    if (OBTxeText* owner = OBTxeTextOf(document))
        DrawTextRun(*owner, run);
    else
        DrawPlainRun(run);
}

void OBSPTextLineDrawHook(txeDocument* document, txeRunWalker* walker, txeLineRecord* line, txeDrawInfo* info)
{
    if (auto* text = dynamic_cast<OBSPText*>(OBTxeTextOf(document))) {
        DrawSceneNumbers(*text, *line, *info);
        const std::int32_t start = info->segmentOffset;
        // This call also clears a pending mark, so it must be made just once for a line.
        const std::int32_t mark = LineRevisionMark(*text, start, LineEnd(*info, start));
        if (mark != -1) {
            const std::string shown = LineMarginMark(*text, mark, start);
            if (!shown.empty())
                DrawMarginMark(*text, *walker, *info, shown);
        }
    }
    OBSPTextEngineDefaultHooks().lineDrawn(document, walker, line, info);
}

// Gives a run the full look of its revision when that revision is the one shown or all sets are
// shown, and otherwise at most its mark. With revision 3 shown, a run of revision 2 gets only a
// mark if all marks are on, and nothing if they are off.
void ApplyRevisionStyle(OBSPText& text, txeDocument* document, txeRunWalker& walker, std::int32_t position,
                        std::int32_t currentID, std::int32_t runID, OBRevisionRunLook& look,
                        TextRevisionStyleHandler& handler)
{
    const OBRevisionMgr& revisions = text.Data().Data().mRevisionMgr;
    const std::int32_t shown = revisions.GetRevisionsShown() == OBRevisionMgr::Shown::Last
                                   ? handler.ShownRevision(text, position)
                                   : currentID;
    if (runID == shown || revisions.GetShowAllSets())
        handler.ApplyRevision(text, document, walker, runID, look);
    else if (revisions.GetShowAllMarks())
        handler.MarkOnly(text, runID);
}

std::int32_t PageRevisionIndex(OBSPText& text, std::int32_t pageIndex)
{
    OBGenericRange<int> range = OBTxePageRange(text.EngineDocument(), pageIndex);
    range.mEnd = std::max(range.mStart, range.mEnd);
    const OBSPTextData::Stored& stored = text.Data().Data();
    const OBRevisionMgr& revisions = stored.mRevisionMgr;
    const OBLockedPageMgr& lockedPages = stored.mLockedPageMgr;
    const std::int32_t lastFull = revisions.LastFullRevisionIndex();
    // A page that begins inside a locked span takes the span's level, without a search of its own
    // text and deletions.
    if (lockedPages.HasLockedPages() && !lockedPages.IsLockedPageStart(range.mStart))
        return std::max(LockedSpanRevision(lockedPages, range.mStart), lastFull);
    std::int32_t index = std::max(revisions.HighestRevisionInRange(OBTxeRevisedText(text), range),
                                  text.DeletionMgr().HighestRevisionInRange(revisions, range));
    if (lockedPages.HasLockedPages())
        index = std::max(index, lockedPages.RevisionLevelAt(range.mStart));
    // The highest level found wins, and never one below the last full revision: 2 in the text, 4
    // in the deletions and 3 for the last full revision give 4.
    return std::max(index, lastFull);
}

std::int32_t LineRevisionMark(OBSPText& text, std::int32_t start, std::int32_t end)
{
    // A mark left by the line's runs goes before any deletion, and is cleared so that the next
    // line does not show it again.
    if (const std::int32_t pending = text.RevisionDrawState(); pending != -1) {
        text.SetRevisionDrawState(-1);
        return pending;
    }
    const OBDeletionMgr& deletions = text.DeletionMgr();
    std::int32_t id = -1;
    std::int32_t offset = -1;
    if (end > start && deletions.FindRunInRange(-1, id, offset, {start, end}))
        return id;
    const std::int32_t length = text.TextLength();
    // A deletion at the very end of the text is looked for separately, with an empty range there;
    // this also serves an empty last line, which the search above passes over.
    if (end == length && deletions.FindRunInRange(-1, id, offset, {length, length}))
        return id;
    return -1;
}

std::string LineMarginMark(OBSPText& text, std::int32_t mark, std::int32_t linePosition)
{
    OBRevisionMgr& revisions = text.Data().Data().mRevisionMgr;
    const std::int32_t shown = revisions.GetRevisionsShown() == OBRevisionMgr::Shown::Last
                                   ? TextRevisionStyleHandler().ShownRevision(text, linePosition)
                                   : CurrentRevisionID(text);
    if (mark == shown || revisions.GetShowAllMarks()) {
        // A mark whose revision can no longer be found gives an empty string, and the line hook
        // then draws nothing.
        const OBRevisionObject* set = revisions.FindRevisionByID(mark);
        return set ? set->GetMark() : std::string();
    }
    return text.IsComparisonText() && mark == kOBComparisonLineMark ? "|" : "";
}

// Steps two units right at a time, going down while above the end's height and up otherwise, then
// closes on the end itself. From (10,100) to (17,100) the corners are (10,99), (12,101), (14,99),
// (16,101) and (17,100).
std::vector<OBGenericPoint<int>> ZigzagPoints(const OBGenericPoint<int>& start, const OBGenericPoint<int>& end)
{
    std::vector<OBGenericPoint<int>> corners{{start.mX, start.mY - 1}};
    OBGenericPoint<int> at = corners.front();
    while (at.mX + 2 < end.mX) {
        at = {at.mX + 2, at.mY < end.mY ? at.mY + 2 : at.mY - 2};
        corners.push_back(at);
    }
    corners.push_back(end);
    return corners;
}
