/*
 * Takes the selection off the screen and sets kTxeSelectionHidden on the engine document.
 * Destruction clears the flag first, then shows the selection again, but only if a caret or a
 * non-empty range was there before.
 */
#include "TxeText/Common/text/StHideSelection.h"

#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "text-engine/txeDocument.h"

namespace {

void SetHiddenFlag(const OBTxeText& text, bool hidden)
{
    const std::uint32_t flags = txeGetAttributes2(text.EngineDocument());
    txeSetAttributes2(hidden ? flags | kTxeSelectionHidden : flags & ~kTxeSelectionHidden, text.EngineDocument());
}

} // namespace

StHideSelection::StHideSelection(OBTxeText& text)
    : mText(text),
      mWasShown(text.IsCaretVisible() || !text.RangeOf(gSelectionRangeSpec).IsEmpty())
{
    mText.HideSelection();
    SetHiddenFlag(mText, true);
}

StHideSelection::~StHideSelection()
{
    SetHiddenFlag(mText, false);
    if (mWasShown)
        mText.ShowSelection();
}
