/*
 * Chooses the handler for each key pressed in a script pane. The key is first paired with the
 * script's text and the element at the selection, then LeavesKeyUnhandled may turn it into a null
 * handler before the Tab, arrow, page or Space cases are looked at. The generic factory makes the
 * rest, and also the fallback that the arrow, page and Space handlers hold.
 */
#include "Common/script-pane/OBScriptPaneKeyHandlerFactory.h"

#include "TxeText/Common/editing/OBNavigationKeyHandlerFactory.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-pane/OBScriptPaneKeyHandlers.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"

#include <algorithm>

namespace {

bool IsOneOf(std::int32_t type, std::initializer_list<std::int32_t> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

} // namespace

OBScriptPaneKeyHandlerFactory::OBScriptPaneKeyHandlerFactory(
    OBSPText& text, std::unique_ptr<OBNavigationKeyHandlerFactory> navigationFactory)
    : OBKeyHandlerFactory(std::move(navigationFactory)), mText(text)
{
}

std::unique_ptr<OBKeyHandler> OBScriptPaneKeyHandlerFactory::MakeHandler(OBTextPane& pane, const OBKeyEvent& event)
{
    const OBTextKeyEvent textEvent(event, mText, mText.FindElementAt(gSelectionRangeSpec));
    if (LeavesKeyUnhandled(textEvent))
        return std::make_unique<OBNullKeyHandler>();
    const OBKey key = event.GetKey();
    switch (key.GetKeyID()) {
    // Right Arrow is an arrow key too, so it must be taken here, before the IsArrowKey test below
    // would give it the plain navigation handler.
    case OBKey::kRightArrow:
        return std::make_unique<OBScriptPaneRightArrowKeyHandler>(textEvent, OBKeyHandlerFactory::MakeHandler(pane, event));
    case OBKey::kTab:
        return std::make_unique<OBScriptPaneTabKeyHandler>(textEvent);
    default:
        break;
    }
    if (key.IsPageKey() || key.IsArrowKey())
        return std::make_unique<OBScriptPaneNavKeyHandler>(textEvent, OBKeyHandlerFactory::MakeHandler(pane, event));
    if (key.IsCharacterKey() && key.GetName() == " ")
        return std::make_unique<OBScriptPaneSpaceKeyHandler>(textEvent, OBKeyHandlerFactory::MakeHandler(pane, event));
    return OBKeyHandlerFactory::MakeHandler(pane, event);
}

bool OBScriptPaneKeyHandlerFactory::LeavesKeyUnhandled(const OBTextKeyEvent& event)
{
    OBSPText& text = event.GetText();
    if (text.IsParagraphEmptyForElement())
        return false;
    const std::int32_t type = OBElement::GetTypeCode(event.GetElement());
    const std::int32_t key = event.GetKey().GetKeyID();
    const std::int32_t start = text.RangeOf(gSelectionRangeSpec).mStart;
    const OBGenericRange<int> paragraph = text.ParagraphWithoutReturn(start);
    // Return needs text on both sides of the selection start: at the paragraph's start it is
    // handled as usual, while an eligible Tab there is still left alone.
    const bool returnEligible =
        key == OBKey::kEnter &&
        IsOneOf(type, {OBElement::kParenthetical, OBElement::kCharacter, OBElement::kTransition,
                       OBElement::kSceneHeading}) &&
        paragraph.mStart < start;
    const bool tabEligible =
        key == OBKey::kTab &&
        (!IsOneOf(type, {OBElement::kAction, OBElement::kSceneHeading}) || event.IsShiftDown());
    // For the parenthetical (softly) at 10 to 18, the bracket at 17 moves the end to 17: a caret
    // at 14 leaves the key alone, one at 17 lets the pane handle it.
    std::int32_t end = paragraph.mEnd;
    if (type == OBElement::kParenthetical && end > 0 && text.CharAt(end - 1) == ')')
        --end;
    return (returnEligible || tabEligible) && start < end;
}
