/*
 * Turns descriptions of ranges into offsets by querying the accessor at the moment of the call, so
 * one spec can give different results as the text or its selection changes. Cloning is shared by
 * the whole hierarchy: the base creates an empty object through NewInstance and fills it through
 * CopyTo, both virtual. A subclass therefore has to override NewInstance, and CopyTo as well once
 * it has fields of its own.
 */
#include "Core/Common/text-services/OBRangeSpec.h"

#include "Core/Common/text-services/OBRangeSpecAccessor.h"
#include "Core/Common/text-services/OBTextPosition.h"

#include <algorithm>

OBRangeSpec::OBRangeSpec(const OBGenericRange<int>& range) : mStart(range.mStart), mEnd(range.mEnd) {}

OBRangeSpec::OBRangeSpec(std::int32_t start, std::int32_t end) : mStart(start), mEnd(end) {}

OBRangeSpec::OBRangeSpec(std::int32_t caret) : mStart(caret), mEnd(caret) {}

OBRangeSpec::OBRangeSpec(const OBTextPosition* position) : mPosition(position) {}

OBGenericRange<int> OBRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    // A position takes precedence over the stored offsets, which stay at None when the spec was
    // built from one.
    if (mPosition == nullptr)
        return {mStart, mEnd};
    const std::int32_t caret = accessor.GetOffset(*mPosition);
    return {caret, caret};
}

std::unique_ptr<OBRangeSpec> OBRangeSpec::NewInstance() const
{
    return std::make_unique<OBRangeSpec>();
}

void OBRangeSpec::CopyTo(OBRangeSpec& target) const
{
    target.mStart = mStart;
    target.mEnd = mEnd;
    // Only the pointer is copied, so the position must outlive the clones too.
    target.mPosition = mPosition;
}

std::unique_ptr<OBRangeSpec> OBRangeSpec::Clone() const
{
    // The new object must have this object's own class: a subclass that overrides CopyTo but
    // inherits NewInstance would fail the cast in SameClass.
    auto clone = NewInstance();
    CopyTo(*clone);
    return clone;
}

// Only the lower bound is enforced here; a page number past the last page goes to the accessor
// unchanged.
OBPageRangeSpec::OBPageRangeSpec(std::int32_t page) : mPage(std::max(page, 0)) {}

OBGenericRange<int> OBPageRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    return accessor.GetPageRange(mPage);
}

std::unique_ptr<OBRangeSpec> OBPageRangeSpec::NewInstance() const
{
    return std::make_unique<OBPageRangeSpec>();
}

void OBPageRangeSpec::CopyTo(OBRangeSpec& target) const
{
    // The base fields are private to OBRangeSpec, so its CopyTo has to carry them over before the
    // subclass adds its own.
    OBRangeSpec::CopyTo(target);
    SameClass<OBPageRangeSpec>(target).mPage = mPage;
}

OBGenericRange<int> OBSelectionRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    return accessor.GetSelectionRange();
}

std::unique_ptr<OBRangeSpec> OBSelectionRangeSpec::NewInstance() const
{
    return std::make_unique<OBSelectionRangeSpec>();
}

OBGenericRange<int> OBVisibleRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    return accessor.GetVisibleRange();
}

std::unique_ptr<OBRangeSpec> OBVisibleRangeSpec::NewInstance() const
{
    return std::make_unique<OBVisibleRangeSpec>();
}

OBGenericRange<int> OBDocumentRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    // The start is fixed at 0; only the end comes from the text.
    return {0, accessor.GetDocumentRange().mEnd};
}

std::unique_ptr<OBRangeSpec> OBDocumentRangeSpec::NewInstance() const
{
    return std::make_unique<OBDocumentRangeSpec>();
}

OBRectangleRangeSpec::OBRectangleRangeSpec(const OBGenericRect<int>& rect) : mRect(rect) {}

OBGenericRange<int> OBRectangleRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const OBGenericPoint<int> topLeft = mRect.mPosition;
    const OBGenericPoint<int> bottomRight(mRect.Right(), mRect.Bottom());
    const std::int32_t start = accessor.GetOffsetFromPoint(topLeft);
    // A rectangle of zero width and height gives a caret without a second point lookup.
    if (bottomRight == topLeft)
        return {start, start};
    return {start, accessor.GetOffsetFromPoint(bottomRight)};
}

std::unique_ptr<OBRangeSpec> OBRectangleRangeSpec::NewInstance() const
{
    return std::make_unique<OBRectangleRangeSpec>();
}

void OBRectangleRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBRangeSpec::CopyTo(target);
    SameClass<OBRectangleRangeSpec>(target).mRect = mRect;
}

OBAnchoredRangeSpec::OBAnchoredRangeSpec(std::int32_t end) : mEnd(end) {}

OBGenericRange<int> OBAnchoredRangeSpec::GetRange(OBRangeSpecAccessor& accessor) const
{
    const OBGenericRange<int> selection = accessor.GetSelectionRange();
    // A text without an anchor reports -1, which no valid selection start is below, so the
    // selection then counts as extended forwards.
    const std::int32_t anchor = accessor.GetAnchor();
    // A selection that starts at or after its anchor was extended forwards.
    const bool forwards = selection.mStart >= anchor;
    // For the selection (4, 9), anchor 4 gives anchored 4 and free 9; anchor 9 gives anchored 9
    // and free 4.
    const std::int32_t anchored = forwards ? selection.mStart : selection.mEnd;
    const std::int32_t free = forwards ? selection.mEnd : selection.mStart;
    const std::int32_t caret = mEnd == kAnchoredEnd ? anchored : free;
    return {caret, caret};
}

std::unique_ptr<OBRangeSpec> OBAnchoredRangeSpec::NewInstance() const
{
    return std::make_unique<OBAnchoredRangeSpec>();
}

void OBAnchoredRangeSpec::CopyTo(OBRangeSpec& target) const
{
    OBRangeSpec::CopyTo(target);
    // This mEnd is the selector for which end to use, separate from the base class's offset of the
    // same name.
    SameClass<OBAnchoredRangeSpec>(target).mEnd = mEnd;
}
