#include "TxeText/Macintosh/OMKeyRedraw.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kRoundingRows = 4;
constexpr std::int32_t kUnscaled = 1000;
const OMTxeTextPP* sKeyPane = nullptr;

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
      mWasSelection(!text.RangeOf(gSelectionRangeSpec).IsEmpty()),
      mUndrawn(text.UndrawnChanges()),
      mOuterKeyPane(std::exchange(sKeyPane, &pane))
{
    text.TakeRedrawnRows();
    text.SetEditRowsOnly(true);
}

OMKeyRedraw::~OMKeyRedraw()
{
    sKeyPane = mOuterKeyPane;
    // A text the pane no longer shows may be gone: only the one it still shows is touched.
    if (mPane.Text() == &mText)
        mText.SetEditRowsOnly(false);
}

const OMTxeTextPP* OMKeyRedraw::KeyPane()
{
    return sKeyPane;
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
    // A highlight is drawn straight into the port, not by the engine's redisplay: a selection, before or after the
    // key, has the whole pane drawn again.
    // At a zoom the rows of a caret moved between lines are not yet known to match what the engine drew.
    if (text != &mText || mPane.ScrollOrigin() != mOrigin || mText.UndrawnChanges() != mUndrawn || mWasSelection ||
        !mText.RangeOf(gSelectionRangeSpec).IsEmpty() || mText.ScaleThousandths() != kUnscaled) {
        mPane.Refresh();
        return;
    }
    const OBGenericRange<int> rows =
        UnionOfRows(UnionOfRows(mSelection, SelectionRows(mText)), mText.TakeRedrawnRows());
    // Scaled rows round either way at a zoom.
    mPane.RefreshRows({rows.mStart - kRoundingRows, rows.mEnd + kRoundingRows});
}
