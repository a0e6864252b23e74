#include "TxeText/Macintosh/OMKeyRedraw.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <algorithm>

namespace {

OBGenericRange<int> UnionOfRows(const OBGenericRange<int>& a, const OBGenericRange<int>& b)
{
    if (a.IsEmpty())
        return b;
    if (b.IsEmpty())
        return a;
    return {std::min(a.mStart, b.mStart), std::max(a.mEnd, b.mEnd)};
}

} // namespace

OMKeyRedraw::OMKeyRedraw(OMTxeTextPP& pane, OBTxeText& text)
    : mPane(pane),
      mText(text),
      mOrigin(pane.ScrollOrigin()),
      mSelection(SelectionRows(text)),
      mUndrawn(text.UndrawnChanges())
{
    text.TakeRedrawnRows();
}

OBGenericRange<int> OMKeyRedraw::SelectionRows(OBTxeText& text)
{
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    const OBGenericRect<int> bounds =
        selection.IsEmpty() ? text.CaretRect(selection.mStart) : text.RangeBounds(selection);
    return {bounds.Top(), bounds.Bottom() + 1};
}

void OMKeyRedraw::Refresh(OBTxeText* text) const
{
    if (text != &mText || mPane.ScrollOrigin() != mOrigin || mText.UndrawnChanges() != mUndrawn) {
        mPane.Refresh();
        return;
    }
    mPane.RefreshRows(UnionOfRows(UnionOfRows(mSelection, SelectionRows(mText)), mText.TakeRedrawnRows()));
}
