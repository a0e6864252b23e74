#include "Common/script-pane/OBScriptPaneKeyHandlers.h"

#include "Common/elements/OBElementList.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "TxeText/Common/editing/OBTextPane.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "TxeText/Common/StHideSelection.h"

namespace {

constexpr std::int32_t kElementChangeGroup = 1008;

// The element at the selection as it is now, not when the key was pressed.
OBTextKeyEvent FreshEvent(const OBTextKeyEvent& event)
{
    OBSPText& text = event.GetText();
    return OBTextKeyEvent(event, text, text.FindElementAt(gSelectionRangeSpec));
}

} // namespace

OBScriptPaneKeyHandler::OBScriptPaneKeyHandler(OBTextPane& pane, const OBTextKeyEvent& event,
                                               std::unique_ptr<OBKeyHandler> fallback)
    : mEvent(event), mFallback(std::move(fallback)), mPane(pane)
{
}

bool OBScriptPaneNavKeyHandler::Handle()
{
    if (OBSmartTypeMgr::Get().GetState() != 0)
        return HandleWhileSmartTypeActive();
    return HandleWhileSmartTypeIdle();
}

bool OBScriptPaneNavKeyHandler::HandleWhileSmartTypeActive()
{
    return OBSmartTypeMgr::Get().HandleWindowKey(mEvent) || mFallback->Handle();
}

bool OBScriptPaneNavKeyHandler::HandleWhileSmartTypeIdle()
{
    OBTextKeyEvent event = FreshEvent(mEvent);
    OBSPText& text = event.GetText();
    OBSmartTypeMgr::Get().SelectSession(text, text.ElementTypeAt(gSelectionRangeSpec));
    if (OBSmartTypeMgr::Get().HandleIdleKey(event))
        return true;
    return mFallback->Handle();
}

bool OBScriptPaneRightArrowKeyHandler::HandleWhileSmartTypeActive()
{
    OBSmartTypeMgr::Get().EndSession(true);
    return true;
}

OBScriptPaneTabKeyHandler::OBScriptPaneTabKeyHandler(OBTextPane& pane, const OBTextKeyEvent& event)
    : OBScriptPaneKeyHandler(pane, event, nullptr)
{
}

bool OBScriptPaneTabKeyHandler::Handle()
{
    OBSPText& text = mEvent.GetText();
    // A locked script takes the key and stays as it is.
    if (text.IsLocked())
        return true;
    OBTextKeyEvent event = FreshEvent(mEvent);
    if (OBSmartTypeMgr::Get().HandleKey(event) || mEvent.IsCommandDown())
        return true;
    if (!text.IsParagraphEmptyForElement() && !IsCaretAtTextEnd())
        return true;
    const StUndoGroup group(text, kElementChangeGroup);
    ApplyTab();
    return true;
}

bool OBScriptPaneTabKeyHandler::IsCaretAtTextEnd()
{
    OBSPText& text = mEvent.GetText();
    const std::int32_t start = text.RangeOf(gSelectionRangeSpec).mStart;
    const std::int32_t end = text.ParagraphWithoutReturn(start).mEnd;
    if (start == end)
        return true;
    return text.ElementTypeAt(gSelectionRangeSpec) == OBElement::kParenthetical && start == end - 1 &&
           text.CharAt(start) == ')';
}

void OBScriptPaneTabKeyHandler::ApplyTab()
{
    OBSPText& text = mEvent.GetText();
    const bool empty = text.IsParagraphEmptyForElement();
    const std::int32_t targetType = text.ElementAt(gSelectionRangeSpec).TabTarget(mEvent.IsShiftDown(), empty);
    // Looked up first, so that a script without the element is left without a stray paragraph.
    const OBElement* found = text.Elements().FindByType(targetType);
    if (found == nullptr)
        return;
    const OBElement target = *found;
    if (!empty) {
        mPane.SetSelection(OBRangeSpec(text.ParagraphWithoutReturn(text.RangeOf(gSelectionRangeSpec).mStart).mEnd), 0);
        text.InsertAtSelection("\r");
        mPane.ScrollCaretIntoView();
    }
    const StHideSelection hidden(text);
    text.SetElement(target, gSelectionRangeSpec, false);
    OBSmartTypeMgr::Get().AfterElementChange(text);
}

OBScriptPaneSpaceKeyHandler::OBScriptPaneSpaceKeyHandler(const OBTextKeyEvent& event,
                                                         std::unique_ptr<OBKeyHandler> fallback)
    : mTextEvent(event), mFallback(std::move(fallback))
{
}

bool OBScriptPaneSpaceKeyHandler::Handle()
{
    if (!mTextEvent.GetText().IsParagraphEmptyForElement())
        return mFallback->Handle();
    return OBSmartTypeMgr::Get().HandleKey(mTextEvent);
}
