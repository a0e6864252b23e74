/*
 * Does the geometry on lists of rectangles kept in memory blocks. Operations that rebuild a list
 * copy the rectangles out with RectsOf, work on the copy and write it back with Store, which also
 * renews the bounds in record 0. A walk instead holds a use of the block and pointers into it, so
 * it has to be reopened after the block changes size. Adding goes through MergeInto, and taking
 * one shape from another goes through txeRectDifference, CutAway and Normalize. The two line
 * layout queries at the end read their shapes without changing them.
 */
#include "text-engine/txeShape.h"

#include "Core/Common/base/OBException.h"
#include "text-engine/txeGeometry.h"
#include "text-engine/txeMemory.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace {

constexpr std::uint16_t kRectBytes = sizeof(txeRect);
constexpr std::int16_t kShapeExtra = 8;

using Rects = std::vector<txeRect>;

// Leaves out the bounds in record 0, so three records give two rectangles. The copy lets a caller
// resize the block while it works. A shape emptied by txeSetShapeRect still has two records and
// therefore yields one zero rectangle, not an empty list.
Rects RectsOf(txeMemory shape)
{
    const std::int32_t count = txeGetRecordCount(shape);
    if (count < 2)
        return {};
    txeMemoryUse<txeRect> records(shape);
    return Rects(records.get() + 1, records.get() + count);
}

// Folds the list into one rectangle, starting from a zero one, which is also the answer for an
// empty list.
txeRect UnionOf(const Rects& rects)
{
    txeRect bounds{};
    for (const txeRect& rect : rects)
        txeUnionRect(&bounds, &rect, &bounds);
    return bounds;
}

// The shape becomes the rectangles with their bounds; no rectangles leave the two zero records of an empty shape.
void Store(txeMemory shape, const Rects& rects)
{
    if (rects.empty()) {
        txeSetShapeRect(shape, nullptr);
        return;
    }
    // One record more than there are rectangles, for the bounds: three rectangles take four
    // records. The use begins only after the resize.
    txeSetMemorySize(shape, static_cast<std::int32_t>(rects.size()) + 1);
    txeMemoryUse<txeRect> records(shape);
    records[0] = UnionOf(rects);
    std::copy(rects.begin(), rects.end(), records.get() + 1);
}

bool Meets(const txeRect& a, const txeRect& b)
{
    return txeSectRect(&a, &b, nullptr) != 0;
}

bool IsPoint(const txeRect& rect)
{
    return rect.top == rect.bottom && rect.left == rect.right;
}

// Whether the two can become one rectangle: one holds the other, or they share a whole edge.
bool Mergeable(const txeRect& candidate, const txeRect& rect)
{
    // Only the candidate is tested as the holder, so the order of the arguments matters. Normalize
    // goes through its pairs in both orders.
    if (txeRectContains(&candidate, &rect))
        return true;
    // With equal top and bottom, spans that overlap or just touch can join. For 0..10 and 10..20
    // both 0 <= 20 and 10 <= 10 hold; for 0..10 and 11..20 the test 11 <= 10 fails.
    if (candidate.top == rect.top && candidate.bottom == rect.bottom)
        return candidate.left <= rect.right && rect.left <= candidate.right;
    // With equal left and right, only exact contact counts: the bottom of one must be the top of
    // the other.
    if (candidate.left == rect.left && candidate.right == rect.right)
        return candidate.bottom == rect.top || candidate.top == rect.bottom;
    return false;
}

txeRect Union(const txeRect& a, const txeRect& b)
{
    txeRect result;
    txeUnionRect(&a, &b, &result);
    return result;
}

// Grows the first rectangle that can take the new one, or appends it when none can. The grown
// rectangle is not compared with the rest of the list, so further joins are left to Normalize. An
// empty rectangle that was found is replaced, and a point adds nothing to one that has area.
void MergeInto(Rects& rects, const txeRect& rect)
{
    const auto found = std::find_if(rects.begin(), rects.end(),
                                    [&](const txeRect& candidate) { return Mergeable(candidate, rect); });
    if (found == rects.end()) {
        rects.push_back(rect);
    } else if (txeRectIsEmpty(&*found)) {
        *found = rect;
    } else if (!IsPoint(rect)) {
        *found = Union(*found, rect);
    }
}

// A count of 0 means the two do not meet, so the rectangle is kept whole. A count of -1 means the
// cutter covers it, and then neither the test nor the loop adds anything.
void AddPiecesOutside(Rects& into, const txeRect& rect, const txeRect& cutter)
{
    txeRect pieces[4];
    const int count = txeRectDifference(&rect, &cutter, pieces);
    if (count == 0)
        MergeInto(into, rect);
    for (int piece = 0; piece < count; ++piece)
        MergeInto(into, pieces[piece]);
}

// Cuts every rectangle of the result that a rectangle of s still meets; true when anything was cut.
bool CutAway(const Rects& s, Rects& result)
{
    bool cut = false;
    // A cut replaces one rectangle by up to four pieces, and these may meet other cutters. The
    // search therefore starts again at the first cutter after each cut, and ends when a whole pass
    // finds no meeting.
    for (bool again = true; again;) {
        again = false;
        for (const txeRect& cutter : s) {
            const auto met = std::find_if(result.begin(), result.end(),
                                          [&](const txeRect& rect) { return Meets(rect, cutter); });
            if (met == result.end())
                continue;
            // Copied before the erase, which makes the iterator invalid.
            const txeRect rect = *met;
            result.erase(met);
            txeRect pieces[4];
            // When the cutter encloses the rectangle the count is -1, so nothing is put back and
            // the rectangle is gone.
            const int count = txeRectDifference(&rect, &cutter, pieces);
            for (int piece = 0; piece < count; ++piece)
                result.push_back(pieces[piece]);
            cut = again = true;
            break;
        }
    }
    return cut;
}

// Joins pairs until no two rectangles can be merged, then orders the list by top edge. Each merge
// takes one rectangle away, so the loop must end.
void Normalize(Rects& rects)
{
    for (bool merged = true; merged;) {
        merged = false;
        // The index is signed so that counting down can pass 0 and stop at -1.
        for (auto examined = static_cast<std::ptrdiff_t>(rects.size()) - 1; examined >= 0 && !merged; --examined) {
            for (std::size_t other = 0; other < rects.size(); ++other) {
                if (static_cast<std::ptrdiff_t>(other) == examined || !Mergeable(rects[other], rects[examined]))
                    continue;
                // The union is stored before the erase, because the erase shifts the indexes
                // behind it. For the same reason the scan starts afresh after a merge.
                rects[other] = Union(rects[other], rects[examined]);
                rects.erase(rects.begin() + examined);
                merged = true;
                break;
            }
        }
    }
    // The sort is stable: rectangles with the same top keep the order they had, whatever their
    // left edges.
    std::stable_sort(rects.begin(), rects.end(),
                     [](const txeRect& a, const txeRect& b) { return a.top < b.top; });
}

// The order matters: a is the earlier rectangle, and its bottom and right are compared with the
// top and left of b.
bool Touch(const txeRect& a, const txeRect& b)
{
    return a.bottom == b.top || a.right == b.left;
}

} // namespace

// Allocates the two records of the smallest shape, its bounds and one rectangle. A null rectangle
// gives an empty shape.
txeMemory txeNewShape(txeMemoryGlobals* globals, const txeRect* rect)
{
    const txeMemory shape = txeAllocMemory(globals, kRectBytes, 2, kShapeExtra, txeClearRecords::Yes);
    txeSetShapeRect(shape, rect);
    return shape;
}

void txeSetShapeRect(txeMemory shape, const txeRect* rect)
{
    txeSetMemorySize(shape, 2);
    txeMemoryUse<txeRect> records(shape);
    // A single rectangle is its own bounds, so both records get the same value.
    records[0] = records[1] = rect ? *rect : txeRect{};
}

// Renews record 0 from the rectangles, for when they were changed directly in the block.
void txeComputeShapeBounds(txeMemory shape)
{
    if (txeGetRecordCount(shape) < 2) {
        txeSetShapeRect(shape, nullptr);
        return;
    }
    const txeRect bounds = UnionOf(RectsOf(shape));
    txeMemoryUse<txeRect> records(shape);
    records[0] = bounds;
}

void txeDisposeShape(txeMemory shape)
{
    txeDisposeMemory(shape);
}

// Judges by the stored bounds and not by the rectangles, so record 0 must be up to date before
// this is asked.
int txeShapeIsEmpty(txeMemory shape)
{
    if (txeGetRecordCount(shape) < 2)
        return 1;
    txeRect bounds;
    txeGetRecord(shape, 0, &bounds);
    return txeRectIsEmpty(&bounds);
}

// Compares the records in order, bounds included. The same area divided into other rectangles, or
// listed in another order, counts as different.
int txeShapesEqual(txeMemory a, txeMemory b)
{
    const std::int32_t count = txeGetRecordCount(a);
    if (count != txeGetRecordCount(b))
        return 0;
    txeMemoryUse<txeRect> first(a);
    txeMemoryUse<txeRect> second(b);
    return std::equal(first.get(), first.get() + count, second.get());
}

void txeBeginShapeWalk(txeMemory shape, txeShapeWalk* walk)
{
    walk->shape = shape;
    txeReopenShapeWalk(walk, txeBeginUse::Yes);
}

txeRect* txeReopenShapeWalk(txeShapeWalk* walk, txeBeginUse use)
{
    if (use == txeBeginUse::Yes)
        txeUseMemory(walk->shape);
    // No use is begun here, as one is open already: either the one begun just above or the one the
    // walk's owner holds.
    auto* records = static_cast<txeRect*>(txeRecordPointer(walk->shape, 0, txeBeginUse::No));
    const std::int32_t count = std::max(txeGetRecordCount(walk->shape) - 1, 0);
    // The walk keeps its count in 16 bits, which limits a walked shape to 32767 rectangles.
    OB_ASSERT(count <= std::numeric_limits<std::int16_t>::max(), "text-engine/txeShape");
    walk->count = static_cast<std::int16_t>(count);
    walk->bounds = records;
    walk->rects = records + 1;
    return walk->rects;
}

int txeNextRectMeeting(std::int32_t* position, const txeShapeWalk* walk, const txeRect* rect, txeRect* intersection)
{
    for (; *position < walk->count; ++*position) {
        if (txeSectRect(&walk->rects[*position], rect, intersection)) {
            // Moved on before returning; otherwise the next call would find the same rectangle
            // again.
            ++*position;
            return 1;
        }
    }
    return 0;
}

std::int32_t txeCoordinatesdexInShape(txeMemory shape, const txeRect* rect)
{
    const Rects rects = RectsOf(shape);
    const auto met = std::find_if(rects.begin(), rects.end(), [&](const txeRect& each) { return Meets(each, *rect); });
    return met == rects.end() ? 0 : static_cast<std::int32_t>(met - rects.begin()) + 1;
}

void txeOffsetShape(txeMemory shape, std::int32_t horizontal, std::int32_t vertical)
{
    if (horizontal == 0 && vertical == 0)
        return;
    const std::int32_t count = txeGetRecordCount(shape);
    txeMemoryUse<txeRect> records(shape);
    // Record 0 moves along with the rectangles, so the bounds stay right without being computed
    // again.
    for (std::int32_t index = 0; index < count; ++index)
        txeOffsetRect(&records[index], horizontal, vertical);
}

int txeShapeMeetsRect(const txePoint* offset, txeMemory shape, const txeRect* rect, txeRect* intersection)
{
    // The offset is added to the rectangle here, whereas txePointInShape subtracts it from the
    // point.
    txeRect moved = *rect;
    if (offset)
        txeOffsetRect(&moved, offset->h, offset->v);
    for (const txeRect& each : RectsOf(shape)) {
        if (txeSectRect(&each, &moved, intersection))
            return 1;
    }
    return 0;
}

std::int32_t txePointInShape(txeMemory shape, const txePoint* point, const txePoint* offset,
                             const txeScaling* scaling, const txePoint* inset)
{
    if (shape == kTxeNoMemory)
        return 0;
    // Subtracting the offset brings the point into the shape's coordinates: with h 50 and an
    // offset of 20 it is tested at 30.
    txePoint moved = *point;
    if (offset) {
        moved.v -= offset->v;
        moved.h -= offset->h;
    }
    const Rects rects = RectsOf(shape);
    for (std::size_t index = 0; index < rects.size(); ++index) {
        if (txePointInScaledRect(&moved, &rects[index], inset, scaling))
            return static_cast<std::int32_t>(index) + 1;
    }
    return 0;
}

void txeAddRectToShape(txeShapeWalk* walk, const txeRect* rect)
{
    // Copied out first, since the walk's pointers cannot be relied on once Store has resized the
    // block.
    Rects rects(walk->rects, walk->rects + walk->count);
    MergeInto(rects, *rect);
    // The number of open uses is remembered so that just as many are begun again, including those
    // held by callers further out.
    const std::uint16_t uses = txeGetUseCount(walk->shape);
    // The block may grow: no use may be open across that, so the walker's own use is ended and begun again.
    txeReleaseAllUses(walk->shape);
    Store(walk->shape, rects);
    for (std::uint16_t use = 0; use < uses; ++use)
        txeUseMemory(walk->shape);
    // The loop has restored the uses, so only the pointers and the count are refreshed.
    txeReopenShapeWalk(walk, txeBeginUse::No);
}

void txeAddRect(txeMemory shape, const txeRect* rect)
{
    // An empty shape still lists a zero rectangle. The first rectangle replaces it instead of
    // joining the list beside it.
    if (txeShapeIsEmpty(shape)) {
        txeSetShapeRect(shape, rect);
        return;
    }
    if (txeRectIsEmpty(rect))
        return;
    txeShapeWalk walk;
    // This begins a use that txeUnuseMemory below has to end.
    txeBeginShapeWalk(shape, &walk);
    txeAddRectToShape(&walk, rect);
    txeUnuseMemory(shape);
}

int txeSectShapes(txeMemory result, txeMemory a, txeMemory b)
{
    // Cleared before a and b are read, so the result must not be the same shape as either of them.
    if (result != kTxeNoMemory)
        txeSetShapeRect(result, nullptr);
    if (txeShapeIsEmpty(a) || txeShapeIsEmpty(b))
        return 0;
    int met = 0;
    const Rects second = RectsOf(b);
    for (const txeRect& first : RectsOf(a)) {
        for (const txeRect& other : second) {
            txeRect intersection;
            if (!txeSectRect(&first, &other, &intersection))
                continue;
            met = 1;
            // Without a result shape only the yes or no is wanted, so the first meeting settles
            // it.
            if (result == kTxeNoMemory)
                return 1;
            txeAddRect(result, &intersection);
        }
    }
    return met;
}

int txeRectDifference(const txeRect* a, const txeRect* b, txeRect pieces[4])
{
    txeRect inside;
    if (!txeSectRect(a, b, &inside))
        return 0;
    if (txeRectContains(b, a))
        return -1;
    // The strips above and below take the full width of a, those at the sides only the height of
    // the overlap, so no two pieces overlap. In the order top, left, bottom, right, cutting
    // 4,4,6,6 out of 0,0,10,10 gives 0,0,4,10, then 4,0,6,4, then 4,6,6,10, then 6,0,10,10.
    const txeRect candidates[4] = {
        {a->top, a->left, inside.top, a->right},
        {inside.top, a->left, inside.bottom, inside.left},
        {inside.top, inside.right, inside.bottom, a->right},
        {inside.bottom, a->left, a->bottom, a->right},
    };
    int count = 0;
    for (const txeRect& candidate : candidates) {
        // A strip is empty where b reaches that edge of a or goes past it, so between one and four
        // pieces remain.
        if (!txeRectIsEmpty(&candidate))
            pieces[count++] = candidate;
    }
    return count;
}

void txeShapeDifference(txeMemory s, txeMemory t, txeMemory result)
{
    txeRect sBounds;
    txeRect tBounds;
    txeShapeBounds(&sBounds, s);
    txeShapeBounds(&tBounds, t);
    // With nothing to cut, t is passed on as it stands.
    if (txeShapeIsEmpty(s) || txeShapeIsEmpty(t) || !Meets(sBounds, tBounds)) {
        txeCopyMemory(t, result);
        return;
    }
    const Rects cutters = RectsOf(s);
    Rects copy = RectsOf(t);
    // A rectangle that lies inside a single cutter leaves nothing, so it is dropped before pieces
    // are gathered.
    std::erase_if(copy, [&](const txeRect& rect) {
        return std::any_of(cutters.begin(), cutters.end(),
                           [&](const txeRect& cutter) { return txeRectContains(&cutter, &rect); });
    });
    Rects pieces;
    // Each rectangle is cut by one cutter at a time, so a piece can still lie under another
    // cutter. Take a rectangle spanning 0..10 and cutters of the same height at 0..3 and 7..10:
    // the pieces 3..10 and 0..7 merge back into 0..10, and CutAway then reduces that to 3..7.
    for (const txeRect& cutter : cutters) {
        for (const txeRect& rect : copy)
            AddPiecesOutside(pieces, rect, cutter);
    }
    // The extra cuts can leave fragments that fit together again, in no useful order.
    if (CutAway(cutters, pieces))
        Normalize(pieces);
    Store(result, pieces);
}

void txeNormalizeShape(txeShapeWalk* walk)
{
    Rects rects(walk->rects, walk->rects + walk->count);
    Normalize(rects);
    // Normalize removes and reorders but adds nothing, so the list fits in the records the walk
    // already has.
    std::copy(rects.begin(), rects.end(), walk->rects);
    txeSetMemorySize(walk->shape, static_cast<std::int32_t>(rects.size()) + 1);
    *walk->bounds = UnionOf(rects);
    txeReopenShapeWalk(walk, txeBeginUse::No);
}

std::uint32_t txeShapeKind(txeMemory shape)
{
    // Asked at every block laid out, mostly of a page that is one rectangle: the bounds and that rectangle.
    if (txeGetRecordCount(shape) < 3)
        return 0;
    const Rects rects = RectsOf(shape);
    std::uint32_t kind = kTxeShapeSeveral;
    const std::int32_t firstWidth = rects[0].right - rects[0].left;
    // Widths are compared with the first rectangle, the other tests with the one just before. If
    // the first spans 0..100 and ends at 50, and the second spans 0..80 and starts at 60, the kind
    // is 0x1 | 0x2 = 0x3.
    for (std::size_t index = 1; index < rects.size(); ++index) {
        const txeRect& previous = rects[index - 1];
        const txeRect& rect = rects[index];
        if (rect.right - rect.left != firstWidth)
            kind |= kTxeShapeWidthsDiffer;
        if (rect.top < previous.bottom)
            kind |= kTxeShapeRisesAbovePrevious;
        if (Meets(previous, rect))
            kind |= kTxeShapeOverlaps | kTxeShapeRisesAbovePrevious;
        if (Touch(previous, rect))
            kind |= kTxeShapeTouches;
    }
    return kind;
}

// Moves the outer edges inward. An edge whose coordinate equals the opposite edge of some
// rectangle in the list is taken as a seam and stays, so stacked rectangles do not come apart.
// With vertical 5, rectangles at 0..50 and 50..90 become 5..50 and 50..85.
void txeInsetShapeEdges(txeMemory shape, std::int32_t horizontal, std::int32_t vertical)
{
    const Rects original = RectsOf(shape);
    const auto anyEdge = [&](auto edge, std::int32_t value) {
        return std::any_of(original.begin(), original.end(), [&](const txeRect& rect) { return edge(rect) == value; });
    };
    // Edges are changed in a second copy, so that the seam test sees the unmoved ones throughout.
    Rects inset = original;
    for (txeRect& rect : inset) {
        if (!anyEdge([](const txeRect& each) { return each.bottom; }, rect.top))
            rect.top += vertical;
        if (!anyEdge([](const txeRect& each) { return each.top; }, rect.bottom))
            rect.bottom -= vertical;
        if (!anyEdge([](const txeRect& each) { return each.right; }, rect.left))
            rect.left += horizontal;
        if (!anyEdge([](const txeRect& each) { return each.left; }, rect.right))
            rect.right -= horizontal;
    }
    Store(shape, inset);
}

void txeScaleShape(txeMemory shape, const txeScaling* scaling)
{
    Rects rects = RectsOf(shape);
    for (txeRect& rect : rects)
        txeScaleRect(scaling, nullptr, &rect);
    // Record 0 is not scaled itself; Store works out the bounds from the scaled rectangles.
    Store(shape, rects);
}

void txeScaleShapeToDevice(txeDocument* document, txeMemory shape, std::int16_t first, std::int16_t second)
{
    const txeScaling scaling{document->device.origin.v, document->device.origin.h,
                             txeResolutionFactor(first, second)};
    txeScaleShape(shape, &scaling);
}

namespace {

// Whether the text at the offset flows inside the exclusion rectangle of the 1-based index.
bool BelongsToExclusion(const txeDocument* document, std::int32_t offset, std::int32_t index)
{
    if (document->thirdRuns == kTxeNoMemory)
        return false;
    const std::int32_t count = txeGetRecordCount(document->thirdRuns);
    txeMemoryUse<txeRun> runs(document->thirdRuns);
    return std::any_of(runs.get(), runs.get() + count, [&](const txeRun& run) {
        // The offset has to be the exact start of a run; one further inside the run does not
        // match.
        return run.runStart == offset && run.runIndex == index;
    });
}

// Looks at left and right edges only, in all four pairings. With width 20, a span 0..100 and a
// piece 110..150 are near because 100 and 110 are 10 apart; a distance of exactly 20 would not
// count.
bool Near(const txeRect& span, const txeRect& piece, std::int32_t width)
{
    const auto within = [width](std::int32_t a, std::int32_t b) { return txeAbsolute(a - b) < width; };
    return within(piece.left, span.left) || within(piece.left, span.right) || within(piece.right, span.left)
        || within(piece.right, span.right);
}

} // namespace

std::int32_t txeOccupiedSpans(txeDocument* document, txeRect* band, std::int32_t minimumWidth,
                              std::int32_t* nextBottom, std::int32_t offset, txeMemory spanList)
{
    txeRect bounds;
    txeShapeBounds(&bounds, document->exclusionArea);
    // Returning here leaves the band, *nextBottom and the span list as they were, while a 0 from
    // the end of the function has set the last two.
    if (txeShapeIsEmpty(document->exclusionArea) || !Meets(bounds, *band))
        return 0;
    *nextBottom = std::numeric_limits<std::int32_t>::max() - band->top;
    Rects spans;
    const Rects exclusions = RectsOf(document->exclusionArea);
    for (std::size_t index = 0; index < exclusions.size(); ++index) {
        txeRect piece;
        if (!txeSectRect(&exclusions[index], band, &piece)
            || BelongsToExclusion(document, offset, static_cast<std::int32_t>(index) + 1))
            continue;
        *nextBottom = std::min(*nextBottom, exclusions[index].bottom);
        // A strip left of the piece that is narrower than the minimum cannot hold a line, so the
        // band starts after the piece. With a band from 0, a minimum of 40 and a piece 20..100,
        // the left becomes 100. Later exclusions are cut against the band as narrowed so far, so
        // their order counts.
        if (piece.left - band->left < minimumWidth)
            band->left = piece.right;
        if (band->right - piece.right < minimumWidth)
            band->right = piece.left;
        // A gap below the minimum width has no room for a line, so the piece is joined to the
        // first span near it.
        const auto near = std::find_if(spans.begin(), spans.end(),
                                       [&](const txeRect& span) { return Near(span, piece, minimumWidth); });
        if (near != spans.end())
            *near = Union(*near, piece);
        else
            spans.push_back(piece);
    }
    std::stable_sort(spans.begin(), spans.end(),
                     [](const txeRect& a, const txeRect& b) { return a.left < b.left; });
    txeSetMemorySize(spanList, static_cast<std::int32_t>(spans.size()) + 1);
    txeMemoryUse<txeRect> records(spanList);
    // Record 0 stays zero: the list is laid out like a shape but does not carry its bounds.
    records[0] = {};
    std::copy(spans.begin(), spans.end(), records.get() + 1);
    return static_cast<std::int32_t>(spans.size());
}

int txeFitLineRect(txeRect* line, const txePoint* offset, std::int32_t* index, std::int32_t minimumWidth,
                   txeMemory shape)
{
    const Rects rects = RectsOf(shape);
    OB_ASSERT(*index >= 1 && *index <= static_cast<std::int32_t>(rects.size()), "text-engine/txeShape");
    // The line is worked on in the shape's coordinates and moved back before returning, whether it
    // fits or not.
    txeOffsetRect(line, -offset->h, -offset->v);
    const std::int32_t height = line->bottom - line->top;
    txeRect current = rects[*index - 1];
    line->left = current.left;
    line->right = current.right;
    std::int32_t available = current.bottom - line->top;
    // Goes down the stack while the height is lacking. A line of height 30 with its top at 80 has
    // 20 left in a rectangle ending at 100; a next one at 100..150 brings that to 70.
    while (available < height && *index < static_cast<std::int32_t>(rects.size())) {
        const txeRect& next = rects[*index];
        const std::int32_t left = std::max(line->left, next.left);
        const std::int32_t right = std::min(line->right, next.right);
        // The next rectangle must start exactly where the current one ends, and the width common
        // to all so far must still reach the minimum.
        if (next.top != current.bottom || right - left < minimumWidth)
            break;
        line->left = left;
        line->right = right;
        available += next.bottom - next.top;
        current = next;
        // The caller's index ends at the last rectangle the line reaches into, even when the line
        // turns out not to fit.
        ++*index;
    }
    txeOffsetRect(line, offset->h, offset->v);
    return available >= height && line->right - line->left >= minimumWidth ? 1 : 0;
}
