// The selection side of OBTxeText: setting the selection, caret moves and the navigation keys.
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/graphics/OBCursor.h"
#include "Core/Common/base/OBEvent.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"
#include "TxeText/Common/text/OBTxeEngine.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "text-engine/txeEmbedPlacement.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeGlobals.h"
#include "text-engine/txeInsertion.h"
#include "text-engine/txeMemory.h"
#include "text-engine/txeModes.h"
#include "text-engine/txeRedisplay.h"
#include "text-engine/txeSelection.h"
#include "text-engine/txeShape.h"

namespace {

// Longer selections are set again whole: extending them would cost more than redrawing.
constexpr std::int32_t kLongestExtension = 9999;
// Units of MoveSelection.
constexpr std::int32_t kDeleteCharacter = 1;
// Takes its direction from the caller's forward argument, while the next two word units fix their
// own and ignore it.
constexpr std::int32_t kWord = 2;
constexpr std::int32_t kLine = 3;
constexpr std::int32_t kWordForward = 4;
constexpr std::int32_t kWordBackward = 5;
constexpr std::int32_t kDocument = 6;
// These two are parts for ScrollByParts, not units of MoveSelection, although their values are
// also those of kWordBackward and kDocument.
constexpr std::int32_t kScrollToStart = 5;
constexpr std::int32_t kScrollToEnd = 6;

} // namespace

bool OBTxeText::NavigationKeysMimicWord() const
{
    // Decides what Home and End do: when true they move the selection, otherwise ApplyHomeOrEnd
    // only scrolls.
    return OBAppPrefs::GetBoolPref();
}

bool OBTxeText::AutoCapitalizeEnabled() const
{
    return OBAppPrefs::Instance().mCaptSetting;
}

void OBTxeText::SetSelection(const OBRangeSpec& spec, std::int16_t drawMode)
{
    StDrawPreparation preparation(mDrawPrepMgr);
    const OBGenericRange<int> old = RangeOf(gSelectionRangeSpec);
    const OBGenericRange<int> range = RangeOf(spec);
    // Setting the same stretch again does nothing, but an empty range always goes through, which
    // ReapplyCaret depends on to have the caret set anew.
    if (!range.IsEmpty() && range == old)
        return;
    // The limit applies to the whole new range, not to the part being added.
    const bool extensible = range.mEnd - range.mStart <= kLongestExtension && !range.IsEmpty();
    // Growth at one end only is passed on as a signed count. From 10 to 20, a new range of 10 to
    // 25 extends by 5 and one of 4 to 20 by -6; shrinking, or moving both ends, sets the range
    // whole.
    if (extensible && range.mStart == old.mStart && range.mEnd > old.mEnd)
        ExtendSelection(range.mEnd - old.mEnd, drawMode);
    else if (extensible && range.mEnd == old.mEnd && range.mStart < old.mStart)
        ExtendSelection(range.mStart - old.mStart, drawMode);
    else
        SetSelectionRange(OBRangeSpec(range), drawMode);
    // Posted only from here: SetSelectionRange, ExtendSelection and MoveActiveEnd change the
    // selection without this notification.
    PostFromText(kSelectionChanged);
}

void OBTxeText::SetSelectionRange(const OBRangeSpec& spec, std::int16_t drawMode)
{
    const OBGenericRange<int> range = RangeOf(spec);
    const std::int16_t mode = EffectiveDrawMode(drawMode);
    txeSelectOffsets(EngineDocument(), range.mStart, range.mEnd, 0, mode != 0 ? txeDraw::Yes : txeDraw::No);
    // Selecting an empty range does not settle the caret's state, so it is shown explicitly
    // whenever drawing is allowed.
    if (mode != 0 && range.IsEmpty())
        txeDrawCaretMode(EngineDocument(), kTxeCaretShow);
}

void OBTxeText::ExtendSelection(std::int32_t count, std::int16_t drawMode)
{
    const OBGenericRange<int> old = RangeOf(gSelectionRangeSpec);
    txeSelectionPoint point{};
    // The sign picks the end that moves: a positive count carries the end forward, a negative one
    // carries the start back. Callers pass a count other than zero.
    point.offset = count > 0 ? old.mEnd + count : old.mStart + count;
    // Only the offset is filled in; the flag has the engine work out the rest of the point.
    point.flags = kTxePointRecompute;
    const std::int16_t mode = EffectiveDrawMode(drawMode);
    txeMemoryUse<txeDocument> document(EngineDocument());
    txeSelectPoint(document.get(), &point, kTxeClickExtend, txeSelectionChange::Extend, kTxeCaretShow,
                   mode != 0 ? txeDraw::Yes : txeDraw::No);
}

void OBTxeText::MoveActiveEnd(std::int32_t target, bool extend)
{
    if (!extend) {
        SetSelectionRange(OBRangeSpec(target), 1);
        return;
    }
    txeSelectionPoint point{};
    point.offset = target;
    point.flags = kTxePointRecompute;
    txeMemoryUse<txeDocument> document(EngineDocument());
    // The target is an absolute offset measured from the selection's anchor, where ExtendSelection
    // takes a count from one of its ends.
    txeSelectPoint(document.get(), &point, kTxeClickExtend | kTxeClickFromAnchor, txeSelectionChange::Extend,
                   kTxeCaretShow, IsDrawingSuppressed() ? txeDraw::No : txeDraw::Yes);
}

void OBTxeText::SetMultipleSelection(const std::vector<OBGenericRange<int>>& ranges)
{
    // The first range replaces the old selection and the later ones are added to it. An empty list
    // therefore leaves the selection as it was. Nothing is drawn or posted here.
    std::uint32_t units = 0;
    for (const OBGenericRange<int>& range : ranges) {
        const OBGenericRange<int> resolved = RangeOf(OBRangeSpec(range));
        txeSelectOffsets(EngineDocument(), resolved.mStart, resolved.mEnd, units, txeDraw::No);
        units = kTxeClickAddRange;
    }
}

bool OBTxeText::MoveSelection(std::int32_t unit, bool forward, bool extend)
{
    const OBGenericRange<int> before = RangeOf(gSelectionRangeSpec);
    if (unit == 0) {
        OBGenericRange<int> range = before;
        if (forward) {
            // Unit 0 moves by one offset and stops at the ends of the text. Going forward, 3 to 7
            // becomes 3 to 8 when extending and a caret at 8 otherwise; going back, it becomes 2
            // to 7 or a caret at 2.
            if (range.mEnd >= OBTxeWrapper::TextLength())
                return false;
            ++range.mEnd;
            if (!extend)
                range.mStart = range.mEnd;
        } else {
            if (range.mStart <= 0)
                return false;
            --range.mStart;
            if (!extend)
                range.mEnd = range.mStart;
        }
        SetSelectionRange(OBRangeSpec(range), 1);
        return true;
    }
    const std::int16_t* codes = OBTxeEngineGlobals()->characterCodes;
    const std::uint32_t extension = extend ? kTxeKeyExtend : kTxeKeyPlain;
    switch (unit) {
    case kDeleteCharacter:
    case kWord:
    case kWordForward:
    case kWordBackward: {
        // The word units name their direction themselves.
        const bool ahead = unit == kWordForward || (unit != kWordBackward && forward);
        const bool byWord = unit != kDeleteCharacter;
        // Movement by words is typed as an arrow key with the words flag. The character unit types
        // a delete or a backspace instead, so it changes the text and not just the selection.
        const int code = byWord ? (ahead ? kTxeRightArrowCode : kTxeLeftArrowCode)
                                : (ahead ? kTxeDeleteCode : kTxeBackspaceCode);
        // Character codes count from 1 while the table starts at 0.
        const auto key = static_cast<std::uint8_t>(codes[code - 1]);
        txeInsertTyped(EngineDocument(), &key, 1, -1, kTxeInputTyped,
                       extension | (byWord ? kTxeKeyWords : kTxeKeyPlain), EffectiveDrawMode(kTxeDrawDefault));
        break;
    }
    case kLine:
        // Each direction uses the line at its own end of the selection, so one that spans several
        // lines goes to the end of its last line or the start of its first.
        MoveActiveEnd(forward ? LineRangeAt(before.mEnd).mEnd : LineRangeAt(before.mStart).mStart, extend);
        break;
    case kDocument:
        MoveActiveEnd(forward ? OBTxeWrapper::TextLength() : 0, extend);
        break;
    default:
        throw OBAssert(__LINE__, "TxeText/Common/OBTxeTextSelection", "The text cannot move by this unit");
    }
    return RangeOf(gSelectionRangeSpec) == before;
}

void OBTxeText::ReapplyCaret()
{
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    // A selection with text in it is left alone. For a caret, SetSelection also posts
    // kSelectionChanged although the offset is the same.
    if (selection.IsEmpty())
        SetSelection(OBRangeSpec(selection), 0);
}

void OBTxeText::Activate(bool active)
{
    // The same value goes to both caret states: 1 is active, which IsActive looks for, and 2 is
    // inactive, for which ShowsTextCursorAt refuses the text cursor.
    const std::int16_t state = active ? 1 : 2;
    txeSetActive(EngineDocument(), state, state, IsDrawingSuppressed() ? txeDraw::No : txeDraw::Yes);
}

std::int32_t OBTxeText::Idle()
{
    return IsActive() ? txeIdle(EngineDocument()) : 0;
}

bool OBTxeText::IsCaretVisible() const
{
    return txeCaretVisible(EngineDocument()) != 0;
}

bool OBTxeText::IsActive()
{
    std::int16_t first = 0;
    std::int16_t second = 0;
    txeGetCaretStates(EngineDocument(), &first, &second);
    return second == 1;
}

void OBTxeText::SelectToward(std::int32_t target, bool extend, bool towardStart)
{
    const OBGenericRange<int> old = RangeOf(gSelectionRangeSpec);
    OBGenericRange<int> range{target, target};
    // Extending replaces the end on the side of the movement and keeps the other. From 10 to 20, a
    // target of 4 towards the start gives 4 to 20, and a target of 30 towards the end gives 10 to
    // 30.
    if (extend)
        range = towardStart ? OBGenericRange<int>{target, old.mEnd} : OBGenericRange<int>{old.mStart, target};
    SetSelection(OBRangeSpec(range), 1);
}

void OBTxeText::ApplyHomeOrEnd(OBKeyEvent& event, bool home)
{
    if (!NavigationKeysMimicWord()) {
        ScrollByParts(0, home ? kScrollToStart : kScrollToEnd);
        return;
    }
    const OBGenericRange<int> old = RangeOf(gSelectionRangeSpec);
    std::int32_t target = 0;
    // With Command the target is an end of the whole text, otherwise an end of the line that holds
    // the matching end of the selection.
    if (event.IsCommandDown())
        target = home ? 0 : OBTxeWrapper::TextLength();
    else
        target = home ? LineRangeAt(old.mStart).mStart : LineRangeAt(old.mEnd).mEnd;
    SelectToward(target, event.IsShiftDown(), home);
}

void OBTxeText::HandleNavigationKey(OBKeyEvent& event)
{
    // A locked text swallows the key by marking it handled, so nothing further should act on it.
    if (IsLocked()) {
        event.SetHandled();
        return;
    }
    const std::int32_t key = event.GetKey().GetKeyID();
    const bool deleting = key == OBKey::kDelete || key == OBKey::kForwardDelete;
    const OBGenericRange<int> old = RangeOf(gSelectionRangeSpec);
    // A selection about to be deleted is first adjusted by the smart range. Without Command the
    // delete key is not marked handled here, which leaves the deletion itself to later handling.
    if (deleting && !old.IsEmpty())
        SetSelection(OBSmartExtendRangeSpec(), 0);
    if (deleting && event.IsCommandDown()) {
        key == OBKey::kDelete ? DeleteWordBefore() : DeleteWordAfter();
        event.SetHandled();
    } else if (key == OBKey::kUpArrow && event.IsCommandDown()) {
        // Goes to the start of the paragraph, or to the one before when already there. With
        // paragraphs 0 to 10 and 10 to 25, 14 leads to 10, and 10 looks up offset 9 and leads to
        // 0.
        std::int32_t target = ParagraphRangeAt(old.mStart).mStart;
        if (target == old.mStart && target > 0)
            target = ParagraphRangeAt(target - 1).mStart;
        SelectToward(target, event.IsShiftDown(), true);
        event.SetHandled();
    } else if (key == OBKey::kDownArrow && event.IsCommandDown()) {
        // Goes to the start of the following paragraph; in the last one the target stays at the
        // end of the text.
        std::int32_t target = ParagraphRangeAt(old.mEnd).mEnd;
        if (target < OBTxeWrapper::TextLength())
            target = ParagraphRangeAt(target).mStart;
        SelectToward(target, event.IsShiftDown(), false);
        event.SetHandled();
    } else if ((key == OBKey::kLeftArrow || key == OBKey::kRightArrow) && !event.IsShiftDown() && !old.IsEmpty()) {
        // A plain arrow collapses the selection to the side it points to and moves no further.
        // With Shift, or with only a caret, the key is left unhandled here.
        const std::int32_t caret = key == OBKey::kLeftArrow ? old.mStart : old.mEnd;
        SetSelection(OBRangeSpec(caret), 1);
        event.SetHandled();
    } else if (key == OBKey::kEsc) {
        SetSelection(OBRangeSpec(old.mStart), 1);
        event.SetHandled();
    } else if (key == OBKey::kHome || key == OBKey::kEnd) {
        ApplyHomeOrEnd(event, key == OBKey::kHome);
        event.SetHandled();
    }
    // Runs for handled keys too, and reads the selection again so that it sees where the key left
    // it.
    if (AutoCapitalizeEnabled())
        mAutoCapitalizer.HandleKey(event, RangeOf(gSelectionRangeSpec), RangeOf(gSelectionParagraphSpec));
}

void OBTxeText::ShowSelection()
{
    if (IsDrawingSuppressed())
        return;
    txeMemoryUse<txeDocument> document(EngineDocument());
    // Outside a bracket the engine would paint the highlight into whatever port it last drew in.
    txeBeginDraw(document.get(), nullptr);
    txeShowSelection(document.get(), kTxeCaretShow);
    // Closes the bracket opened above; the two calls must stay paired, and the showing must stay
    // between them.
    txeEndDraw(document.get(), nullptr);
}

void OBTxeText::HideSelection()
{
    if (IsDrawingSuppressed())
        return;
    txeMemoryUse<txeDocument> document(EngineDocument());
    // Here the engine is asked to open the drawing bracket itself, so none is opened around the
    // call.
    txeHideSelection(document.get(), txeOwnBracket::Yes);
}

void OBTxeText::CursorAt(const OBGenericPoint<int>& point)
{
    OBSetCursor(ShowsTextCursorAt(point) && !UsesArrowCursor() ? OBCursorKind::kText : OBCursorKind::kArrow);
}

// Over the selection and over embedded objects the mouse drags what is there, so it keeps the arrow.
bool OBTxeText::ShowsTextCursorAt(const OBGenericPoint<int>& point)
{
    std::int16_t first = 0;
    std::int16_t second = 0;
    txeGetCaretStates(EngineDocument(), &first, &second);
    if (first == 2 || second == 2 || !mPaintSurface.GetBounds().ContainsPoint(point))
        return false;
    // The engine's points hold the vertical coordinate first.
    const txePoint device{point.mY, point.mX};
    constexpr std::uint32_t kOverText = kTxeInVisibleArea | kTxeAboveTextBottom;
    // Both bits must be set, so the result is compared with the mask and not merely with zero.
    if ((txePointLocation(EngineDocument(), &device, nullptr) & kOverText) != kOverText)
        return false;
    const OBGenericRange<int> selection = RangeOf(gSelectionRangeSpec);
    const OBGenericRange<int> visible = VisibleRange();
    // The highlight is worked out only when part of the selection is in view. A selection of 10 to
    // 20 beside visible text of 20 to 80 shares no character with it and is skipped.
    if (!selection.IsEmpty() && selection.mStart < visible.mEnd && visible.mStart < selection.mEnd) {
        txeMemoryUse<txeDocument> document(EngineDocument());
        txeUpdateHighlightShape(document.get());
        txePoint inDocument;
        // The highlight is kept in document coordinates, so the point has to be converted before
        // it is tested.
        txeScreenToDocument(document.get(), &device, &inDocument);
        if (txePointInShape(document->highlight, &inDocument, nullptr, nullptr, nullptr) != 0)
            return false;
    }
    std::int32_t offset = 0;
    txeStyleRecord style{};
    // No memory handle back means no embedded object under the point, and only then does the text
    // cursor show.
    return txeFindEmbedAt(EngineDocument(), &device, &offset, &style, false) == kTxeNoMemory;
}

void OBTxeText::PostFromText(const std::string& name)
{
    const OBTextInterface* sender = this;
    OBNotificationCenter::Instance().Post(name, sender);
}

void OBTxeText::ClickAt(const OBGenericPoint<int>& point)
{
    // A full click is both phases at one point; a press without its release would leave the
    // engine's tracking unfinished.
    for (const std::int16_t phase : {kTxeMouseDown, kTxeMouseUp})
        TrackClick(point, phase, 0);
}

void OBTxeText::TrackClick(const OBGenericPoint<int>& point, std::int16_t phase, std::uint32_t modifiers)
{
    const txePoint at = OBToTxePoint(point);
    txeTrackClick(EngineDocument(), &at, phase, modifiers, 0, txeAutoScroll::No);
}

void OBTxeText::ShowCaret()
{
    txeDrawCaretMode(EngineDocument(), kTxeCaretShow);
}

std::unique_ptr<OBRegion> OBTxeText::SelectionRegion()
{
    auto region = std::make_unique<OBRegion>();
    txeMemoryUse<txeDocument> document(EngineDocument());
    // The highlight is brought up to date first, since its rectangles are the whole source of the
    // region.
    txeUpdateHighlightShape(document.get());
    const txePoint view{document->device.origin.v - document->drawingOrigin.v,
                        document->device.origin.h - document->drawingOrigin.h};
    std::vector<txeRect> rects;
    {
        txeShapeWalk walk;
        txeBeginShapeWalk(document->highlight, &walk);
        // The rectangles are copied out so that the highlight's memory can be released before the
        // region is built.
        rects.assign(walk.rects, walk.rects + walk.count);
        txeUnuseMemory(document->highlight);
    }
    for (txeRect rect : rects) {
        // The shift is in unscaled units, so it must come before the scaling: at double size, 5
        // shifted by 10 gives 30, while the other order would give 20.
        txeOffsetRect(&rect, view.h, view.v);
        txeScaleRect(&document->scaling, nullptr, &rect);
        region->AddRect(OBFromTxeRect(rect));
    }
    // With no highlight rectangles the caller still gets a region, one to which nothing was added.
    return region;
}
