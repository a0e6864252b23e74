/*
 * Carries out Tab, Space and the navigation keys together with the shared smart type manager. A
 * manager state other than 0 sends a navigation key to its window, while state 0 first selects a
 * session for the element at the selection and then offers the key. Navigation keys the manager
 * declines go to the fallback handler, a declined Tab to the text's own rules. A Space reaches the
 * manager only in a paragraph empty for its element.
 */
#include "Common/script-pane/OBScriptPaneKeyHandlers.h"

#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

namespace {

// The element at the selection as it is now, not when the key was pressed.
OBTextKeyEvent FreshEvent(const OBTextKeyEvent& event)
{
    OBSPText& text = event.GetText();
    return OBTextKeyEvent(event, text, text.FindElementAt(gSelectionRangeSpec));
}

} // namespace

OBScriptPaneKeyHandler::OBScriptPaneKeyHandler(const OBTextKeyEvent& event, std::unique_ptr<OBKeyHandler> fallback)
    : mEvent(event), mFallback(std::move(fallback))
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
    // The session must be chosen before the idle key is offered, since it depends on the element
    // type now at the selection.
    OBSmartTypeMgr::Get().SelectSession(text, text.ElementTypeAt(gSelectionRangeSpec));
    if (OBSmartTypeMgr::Get().HandleIdleKey(event))
        return true;
    return mFallback->Handle();
}

bool OBScriptPaneRightArrowKeyHandler::HandleWhileSmartTypeActive()
{
    // The fallback is not run, so the key that accepts a completion does not also move the caret.
    OBSmartTypeMgr::Get().EndSession(true);
    return true;
}

OBScriptPaneTabKeyHandler::OBScriptPaneTabKeyHandler(const OBTextKeyEvent& event)
    : OBScriptPaneKeyHandler(event, nullptr)
{
}

bool OBScriptPaneTabKeyHandler::Handle()
{
    OBSPText& text = mEvent.GetText();
    // A locked script takes the key and stays as it is.
    if (text.IsLocked())
        return true;
    OBTextKeyEvent event = FreshEvent(mEvent);
    // The manager's answer only decides whether the text's Tab rules run; the key counts as
    // handled either way.
    if (!OBSmartTypeMgr::Get().HandleKey(event))
        text.HandleTab(mEvent);
    return true;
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
    // The fallback stays unused here even when the manager declines; its answer is returned as it
    // is.
    return OBSmartTypeMgr::Get().HandleKey(mTextEvent);
}
