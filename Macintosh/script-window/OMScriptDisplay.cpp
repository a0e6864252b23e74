/*
 * Chooses the key rules by the kind of text plugged in, forwards selection changes to the scene
 * notification, and puts the header redraw behind an idle timer. The timer it holds doubles as the
 * pending mark: TextChanged sets it, and RefreshHeaders, reached through the refresher, clears it
 * so that a later edit can schedule again.
 */
#include "Macintosh/script-window/OMScriptDisplay.h"

#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-pane/OBIgnoreUncapInParentheticals.h"
#include "Common/script-pane/OBScriptPaneKeyHandlerFactory.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "TxeText/Common/text/OBTxeText.h"
#include "Common/script-text/typing/OBSmartTypeMgr.h"
#include "Macintosh/script-window/OMView.h"
#include "TxeText/Common/editing/OMNavigationKeyHandlerFactory.h"

void OBHeaderRefresher::Perform()
{
    mPane.RefreshHeaders();
}

OMScriptDisplay::OMScriptDisplay(LStream& stream) : OMTxeTextPP(stream) {}

OMScriptDisplay::OMScriptDisplay(const Drawing::Rect& frame, LCommander* superCommander, PaneIDT paneID)
    : OMTxeTextPP(frame, superCommander, paneID)
{
}

OMScriptDisplay::~OMScriptDisplay()
{
    // The timer acts through mHeaderRefresher, which is declared after the invoker and so is
    // destroyed before it. The timer therefore has to go first, by hand.
    mHeaderRefreshInvoker.reset();
}

void OMScriptDisplay::SetPlug(OBTxeText* text)
{
    OMTxeTextPP::SetPlug(text);
    auto navigation = std::make_unique<OMNavigationKeyHandlerFactory>();
    if (auto* script = dynamic_cast<OBSPText*>(text))
        SetKeyHandlerFactory(std::make_unique<OBScriptPaneKeyHandlerFactory>(*script, std::move(navigation)));
    else
        SetKeyHandlerFactory(std::make_unique<OBKeyHandlerFactory>(std::move(navigation)));
}

OBSPText* OMScriptDisplay::GetSPText()
{
    return dynamic_cast<OBSPText*>(Text());
}

void OMScriptDisplay::SelectionChanged(const OBGenericRange<int>& previous)
{
    if (GetSPText() != nullptr)
        NotifySelectedSceneChange(previous);
}

void OMScriptDisplay::TextChanged()
{
    OBSPText* text = GetSPText();
    if (text == nullptr || mHeaderRefreshInvoker || !text->Data().Data().mRevisionMgr.GetRevisionMode())
        return;
    // Without a factory nothing becomes pending, so the next edit tries again.
    if (OBPeriodicActionFactory* factory = OBPeriodicActionFactory::Instance())
        mHeaderRefreshInvoker = factory->CreateIdleTimerMs(mHeaderRefresher, kHeaderRefreshDelayMs);
}

void OMScriptDisplay::RefreshHeaders()
{
    Refresh();
    // Last: this ends the timer that called.
    mHeaderRefreshInvoker.reset();
}

void OMScriptDisplay::ClickSelf(const EventRecord& event, Drawing::Point localPoint)
{
    // Smart type is cancelled before the base class handles the click, so that the click does not
    // act while a suggestion is still open.
    OBSmartTypeMgr::Get().Cancel();
    OMTxeTextPP::ClickSelf(event, localPoint);
}

std::unique_ptr<OBIgnoreUncapPolicy> OMScriptDisplay::NewIgnoreUncapPolicy()
{
    OBSPText* text = GetSPText();
    // Any text but a screenplay, or none, keeps the text pane's own policy.
    if (text == nullptr)
        return OMTxeTextPP::NewIgnoreUncapPolicy();
    return std::make_unique<OBIgnoreUncapInParentheticals>(*text);
}

void OMScriptDisplay::BeTarget()
{
    OMTxeTextPP::BeTarget();
    RefreshPanelFrame();
    if (OBTxeText* text = Text())
        RecheckRange(text->RangeOf(gDocumentRangeSpec));
}

void OMScriptDisplay::DontBeTarget()
{
    if (Text() == nullptr)
        OBSmartTypeMgr::Get().Reset();
    else
        OBSmartTypeMgr::Get().Cancel();
    OMTxeTextPP::DontBeTarget();
    RefreshPanelFrame();
}

void OMScriptDisplay::RefreshPanelFrame()
{
    // The nearest enclosing OMView redraws its frame. Plain views in between are passed over, and
    // a pane outside any such panel does nothing.
    for (LView* view = GetSuperView(); view != nullptr; view = view->GetSuperView())
        if (auto* panel = dynamic_cast<OMView*>(view)) {
            panel->RefreshFocusFrame();
            return;
        }
}
