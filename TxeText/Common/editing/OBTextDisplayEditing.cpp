// The edits a display makes in place of its selection: replacing it, deleting it with the smart word rule, and
// dropping dragged text into it. A locked text is never changed this way.
#include "TxeText/Common/editing/OBTextDisplay.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBSmartExtendRangeSpec.h"
#include "Core/Common/text-services/OBTextUpdateGuard.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Common/clipboard/OBTxeScrapBase.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "TxeText/Common/text/StTextStateSaver.h"

namespace {

constexpr std::int32_t kDropGroup = 14;
constexpr std::int32_t kReplaceGroup = 18;

} // namespace

// Also serves as the null check for the edits below, which dereference GetTxeText right after it.
bool OBTextDisplay::IsEditable()
{
    const OBTxeText* text = GetTxeText();
    return text != nullptr && !text->IsLocked();
}

void OBTextDisplay::ReplaceSelection(const std::string& replacement)
{
    if (!IsEditable())
        return;
    OBTxeText& text = *GetTxeText();
    const StUndoGroup group(text, kReplaceGroup);
    // Replaces the range this display recorded, not the text's current selection, which another
    // display of the same text may have set. The line after it takes up the selection that the
    // insertion leaves.
    text.InsertText(replacement, OBRangeSpec(mSelection), true, true);
    SelectionMayHaveChanged();
}

bool OBTextDisplay::DeleteSelectionSmart()
{
    if (!IsEditable())
        return false;
    OBTxeText& text = *GetTxeText();
    const OBTextUpdateGuard bracket(text, 1);
    // Both ranges are resolved before the deletion, while their offsets still fit the text. A
    // selection {4, 9} widened to {4, 10} answers true.
    const OBGenericRange<int> selection = text.RangeOf(gSelectionRangeSpec);
    const OBGenericRange<int> widened =
        text.RangeOf(OBSmartExtendRangeSpec(gSelectionRangeSpec, OBSmartExtendRangeSpec::kWithParagraphMark));
    text.DeleteText(OBRangeSpec(widened));
    return widened != selection;
}

void OBTextDisplay::InsertDropped(std::int32_t offset, bool fromThisText, bool copy, OBTxeScrapBase* scrap,
                                  const std::string& dropped)
{
    if (!IsEditable())
        return;
    OBTxeText& text = *GetTxeText();
    const StUndoGroup group(text, kDropGroup);
    const StTextStateSaver current(*this, text);
    if (fromThisText && !copy) {
        const OBGenericRange<int> dragged = text.RangeOf(gSelectionRangeSpec);
        // A widened deletion counts as one character more. Dragging {4, 9} to offset 20 with
        // widening gives an end of 10, so the drop moves to 20 - 6 = 14; a drop at 2 lies before
        // the deleted text and stays at 2.
        const std::int32_t end = dragged.mEnd + (DeleteSelectionSmart() ? 1 : 0);
        if (offset > dragged.mStart)
            offset -= end - dragged.mStart;
    }
    OBGenericRange<int> inserted;
    {
        // The inner block closes the update bracket before the inserted range is selected with
        // drawing on.
        const OBTextUpdateGuard bracket(text, 1);
        inserted = scrap != nullptr ? text.ScrapPaste(*scrap, OBRangeSpec(offset))
                                    : text.InsertAndNotify(dropped, OBRangeSpec(offset));
    }
    SetSelection(OBRangeSpec(inserted), 1);
    Refresh();
    // Sent with the text as its sender, so that other displays observing this text hear of the
    // change too.
    OBNotificationCenter::Instance().Post(kSelectionChanged, GetTextInterface());
}
