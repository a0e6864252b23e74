#include "Core/Common/graphics/QDRegion.h"

#include <algorithm>

namespace {

bool IsEmptyRect(const Rect& r)
{
    return r.right <= r.left || r.bottom <= r.top;
}

bool Overlap(const Rect& a, const Rect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The parts of `from` outside `cut`, appended to `pieces`: at most a band above, a band
// below and one piece on either side between them.
void AppendDifference(const Rect& from, const Rect& cut, std::vector<Rect>& pieces)
{
    if (!Overlap(from, cut)) {
        pieces.push_back(from);
        return;
    }
    const auto top = std::max(from.top, cut.top);
    const auto bottom = std::min(from.bottom, cut.bottom);
    if (cut.top > from.top)
        pieces.push_back({from.top, from.left, cut.top, from.right});
    if (cut.left > from.left)
        pieces.push_back({top, from.left, bottom, cut.left});
    if (cut.right < from.right)
        pieces.push_back({top, cut.right, bottom, from.right});
    if (cut.bottom < from.bottom)
        pieces.push_back({cut.bottom, from.left, from.bottom, from.right});
}

std::vector<Rect> Difference(const std::vector<Rect>& rects, const Rect& cut)
{
    std::vector<Rect> pieces;
    for (const Rect& rect : rects)
        AppendDifference(rect, cut, pieces);
    return pieces;
}

} // namespace

void QDRegion::Add(const Rect& rect)
{
    if (IsEmptyRect(rect))
        return;
    // Only the parts not yet covered are added, which keeps the rectangles disjoint.
    std::vector<Rect> uncovered{rect};
    for (const Rect& held : mRects)
        uncovered = Difference(uncovered, held);
    mRects.insert(mRects.end(), uncovered.begin(), uncovered.end());
}

void QDRegion::Subtract(const Rect& rect)
{
    if (!IsEmptyRect(rect))
        mRects = Difference(mRects, rect);
}
