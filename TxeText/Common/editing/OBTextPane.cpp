/*
 * Passes selection changes and scrolling on to the pane's text, and each key to a handler that the
 * key handler factory makes for it. The text and the scrollable are asked for at each use, and
 * where one is missing the request does nothing. If a timer factory exists, its timer calls
 * Perform, which gives a styled text its idle time.
 */
#include "TxeText/Common/editing/OBTextPane.h"

#include "TxeText/Common/editing/OBKeyHandler.h"
#include "TxeText/Common/editing/OBKeyHandlerFactory.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/text-services/OBTextInterface.h"
#include "Core/Common/text-services/OBTextPosition.h"
#include "TxeText/Common/text/OBScrollable.h"
#include "TxeText/Common/text/OBTxeText.h"

namespace {

// Used as the timer's rate, so the text's Idle is due about every 100 milliseconds.
constexpr double kCaretBlinksPerSecond = 10.0;
// Brings a range just inside the view when it is not visible.
constexpr std::int32_t kRevealJustInside = 2;

} // namespace

OBTextPane::OBTextPane()
{
    if (OBPeriodicActionFactory* factory = OBPeriodicActionFactory::Instance())
        mInvoker = factory->CreateTimerHz(*this, kCaretBlinksPerSecond);
}

OBTextPane::~OBTextPane()
{
    // No tick may reach a pane half destroyed.
    mInvoker.reset();
    mKeyHandlerFactory.reset();
}

void OBTextPane::Perform()
{
    if (auto* text = dynamic_cast<OBTxeText*>(GetTextInterface()))
        text->Idle();
}

void OBTextPane::SetSelection(const OBRangeSpec& spec, std::int16_t drawMode)
{
    // Only a styled text takes the draw mode; another kind gets the range alone.
    if (auto* text = dynamic_cast<OBTxeText*>(GetTextInterface()))
        text->SetSelection(spec, drawMode);
    else if (OBTextInterface* other = GetTextInterface())
        other->SetSelection(spec);
}

void OBTextPane::ScrollBy(std::int32_t horizontal, std::int32_t vertical)
{
    if (OBScrollable* scrollable = GetScrollable())
        scrollable->ScrollByParts(horizontal, vertical);
}

void OBTextPane::ScrollToCaret()
{
    OBScrollable* scrollable = GetScrollable();
    OBTextInterface* text = GetTextInterface();
    if (scrollable == nullptr || text == nullptr)
        return;
    // Reveals just the moving end as an empty range: with {5, 40} selected and 40 the moving end,
    // {40, 40} is brought into view, not the whole selection.
    const std::int32_t moving = text->GetOffset(gSelectionActivePosition);
    scrollable->ScrollToRange(kRevealJustInside, {moving, moving});
}

void OBTextPane::ScrollCaretIntoView()
{
    if (GetScrollable() != nullptr)
        ScrollToCaret();
}

void OBTextPane::SetKeyHandlerFactory(std::unique_ptr<OBKeyHandlerFactory> factory)
{
    mKeyHandlerFactory = std::move(factory);
}

bool OBTextPane::HandleKeyWithFactory(const OBKeyEvent& event)
{
    if (!mKeyHandlerFactory || GetTextInterface() == nullptr)
        return false;
    // The handler lives for this one key, so it can keep nothing for the next. A factory must
    // answer with a handler for each key, as the result is used untested; OBNullNavigator suits a
    // key to be left unhandled.
    const std::unique_ptr<OBKeyHandler> handler = mKeyHandlerFactory->MakeHandler(*this, event);
    return handler->Handle();
}

OBMouseListener& OBTextPane::GetMouseListener()
{
    // One shared listener stands in while none is set, so callers get a reference without testing
    // for null.
    static OBMouseListener nothing;
    return mMouseListener ? *mMouseListener : nothing;
}
