#include "Macintosh/documents/OMTextView.h"

#include "TxeText/Common/pages/OBIdlePagination.h"
#include "TxeText/Common/editing/OBTextDisplay.h"
#include "Core/Common/prefs/OBPreference.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResource.h"
#include "Macintosh/documents/OMDocumentWindow.h"
#include "Macintosh/script-window/OMRuler.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/text/OBTxePages.h"
#include "TxeText/Common/text/OBTxeNotifications.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "carbon-wrappers/OMCUtil.h"
#include "platform/framework/LBevelButton.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <array>
#include <utility>

namespace {

// The largest zoom, in thousandths, that each item of the zoom menu stands for; above the last, the last item.
constexpr std::array<std::int32_t, 8> kLargestZoomOfItem{784, 927, 1141, 1427, 1660, 1874, 2249, 2624};

SInt32 ZoomItem(std::int32_t zoom)
{
    SInt32 item = 1;
    for (const std::int32_t largest : kLargestZoomOfItem) {
        if (zoom <= largest)
            return item;
        ++item;
    }
    return item;
}

std::string ItemText(MenuRef menu, MenuItemIndex item)
{
    CFStringRef text = nullptr;
    if (!menu || CopyMenuItemTextAsCFString(menu, item, &text) != noErr)
        return {};
    std::string roman = OMCUtil::ToStdString(text);
    CFRelease(text);
    return roman;
}

} // namespace

OMTextView::OMTextView(LStream& stream) : OMView(stream) {}

OMTextView::~OMTextView()
{
    OBNotificationCenter::Instance().RemoveObserver(this, "");
}

void OMTextView::FinishCreateSelf()
{
    OMView::FinishCreateSelf();
    mZoomButton = dynamic_cast<LBevelButton*>(FindPaneByID(kZoomButtonID));
    if (mZoomButton)
        mZoomButton->AddListener(this);
    mPageButton = dynamic_cast<LCmdBevelButton*>(FindPaneByID(kPageButtonID));
}

OMTxeTextPP* OMTextView::GetTextPane()
{
    return dynamic_cast<OMTxeTextPP*>(FindPaneByID(kTextPaneID));
}

void OMTextView::RefreshPane()
{
    if (OMTxeTextPP* pane = GetTextPane())
        pane->Refresh();
}

OBDisplayPane* OMTextView::GetDisplayPane()
{
    return dynamic_cast<OBDisplayPane*>(GetTextPane());
}

void OMTextView::Notify(const OBNotification& /*notification*/)
{
    UpdateControls();
}

void OMTextView::ListenToMessage(MessageT message, void* parameter)
{
    LCommander* target = LCommander::GetTarget();
    if (!target || !parameter)
        return;
    const auto menuID = static_cast<SInt16>(message);
    const auto item = static_cast<UInt16>(*static_cast<SInt32*>(parameter) & 0xFFFF);
    CommandT command = LCommander::SyntheticCommand(menuID, item);
    MenuCommand itemCommand = 0;
    const LWindow* window = GetWindow();
    if (MenuRef menu = window ? window->FetchMenu(menuID) : nullptr;
        menu && GetMenuItemCommandID(menu, item, &itemCommand) == noErr && itemCommand != 0 &&
        itemCommand != kMenuItemSyntheticCommand)
        command = static_cast<CommandT>(itemCommand);
    CommandT negation = -command;
    target->ProcessCommand(command, &negation);
}

// Scrolling, by the text or by its pane, moves the page the indicator reads; typing and zooming are followed
// through the changes the text tells of.
void OMTextView::ObserveText()
{
    OBNotificationCenter& centre = OBNotificationCenter::Instance();
    const OBTextInterface* text = mText;
    for (const std::string& name : {kScrollPositionChanged, kCheckMaxScrollChanged, kSelectionChanged})
        centre.AddObserver(this, name, text);
    if (OMTxeTextPP* pane = GetTextPane())
        centre.AddObserver(this, kScrollPositionChanged, static_cast<OBSurfacePane*>(pane));
}

void OMTextView::SetText(OBTxeText& text)
{
    mText = &text;
    // The pane, a display, observes the text it is plugged into.
    if (OMTxeTextPP* pane = GetTextPane())
        pane->Display(text);
    ObserveText();
    mPagesCounted = !CountsPagesAtTicks();
    if (CountsPagesAtTicks()) {
        mIdlePagination = std::make_unique<OBIdlePagination>(text, [this] { PagesLaidOut(); });
    }
}

OMDocumentWindow* OMTextView::GetDocumentWindow() const
{
    return dynamic_cast<OMDocumentWindow*>(GetWindow());
}

OMRuler* OMTextView::GetRuler()
{
    return dynamic_cast<OMRuler*>(FindPaneByID(kRulerID));
}

void OMTextView::AttachRuler()
{
    OMRuler* ruler = GetRuler();
    if (!ruler)
        return;
    ruler->SetClient(GetTextPane(), HasTabWell());
    bool shown = true;
    OBPreference().GetBool(OMDocumentWindow::kRulerShownKey, shown);
    SetRulerVisible(shown);
}

void OMTextView::SetRulerVisible(bool shown)
{
    OMRuler* ruler = GetRuler();
    if (!ruler)
        return;
    if (std::exchange(mRulerShown, shown) != shown) {
        const int height = ruler->GetFrame().Height();
        const int step = shown ? height : -height;
        if (shown) {
            ruler->Show();
            ruler->OBRuler::Refresh();
        } else {
            ruler->Hide();
        }
        for (LPane* pane : {static_cast<LPane*>(GetTextPane()), FindPaneByID(kTextAreaID)})
            if (pane) {
                pane->ResizeFrameBy(0, -step, true);
                pane->MoveBy(0, step, true);
            }
    }
    ruler->Redraw();
}

void OMTextView::UpdateControls()
{
    OMView::UpdateControls();
    UpdatePageButton();
    UpdateZoomButton();
}

std::int32_t OMTextView::ReferenceOffset()
{
    if (IsTargeted())
        return mText->AnchorOffsetForScroll();
    // The panel the keys were last in holds the text's selection, also while a palette or sheet has the keys: a
    // jump from there moves it before the pane draws again.
    if (HadTheKeysLast())
        return gSelectionRangeSpec.GetRange(*mText).mStart;
    // The text is the other panel's: this one tells what it showed when it drew.
    if (OMTxeTextPP* pane = GetTextPane(); pane && pane->DrawnAnchor() >= 0)
        return std::min(pane->DrawnAnchor(), mText->TextLength());
    // A pane that has recorded no selection yet has no offset of its own: its start is a marker, and the page
    // of that marker would lay the whole text out.
    if (auto* display = dynamic_cast<OBTextDisplay*>(GetTextPane());
        display && display->GetSelectionPair().mStart <= display->GetSelectionPair().mEnd)
        return display->GetSelectionPair().mStart;
    return gSelectionRangeSpec.GetRange(*mText).mStart;
}

void OMTextView::UpdatePageButton()
{
    if (!mPageButton || !mText)
        return;
    std::string title;
    auto* pages = dynamic_cast<OBMultiPageText*>(mText);
    if (!pages || !pages->IsPageLayoutOn()) {
        title = OBStringResource(kNoPagesString).GetString();
    } else {
        const std::int32_t page = pages->PageIndexAt(ReferenceOffset(), true);
        // Until the text is laid out to its end, the count so far is marked as no more than that.
        const bool whole = mPagesCounted || OBTxeLayOutBlocks(pages->EngineDocument(), 0);
        title = pages->PageLabel(page) + " " + OBStringResource(kPageOfString).GetString() + " " +
                pages->PageLabel(IndicatorPageCount(*pages, page) - 1) + (whole ? "" : "+");
    }
    if (title != mPageButton->GetDescriptor())
        mPageButton->SetDescriptor(title);
}

std::int32_t OMTextView::IndicatorPageCount(OBMultiPageText& pages, std::int32_t page)
{
    if (!mIdlePagination)
        mPageCount = pages.PageCount(true);
    else if (!mPagesCounted)
        mPageCount = std::max(mPageCount, pages.PageCount(false));
    mPageCount = std::max(mPageCount, page + 1);
    return mPageCount;
}

void OMTextView::RecountPages()
{
    if (mIdlePagination)
        mIdlePagination->Recount();
}

void OMTextView::PagesLaidOut()
{
    mPageCount = mText->PageCount(false);
    mPagesCounted = true;
    UpdatePageButton();
}

void OMTextView::UpdateZoomButton()
{
    if (!mZoomButton || !mText)
        return;
    const SInt32 item = ZoomItem(mText->ScaleThousandths());
    MenuRef menu = mZoomButton->GetMacMenuHandle();
    const std::string text = ItemText(menu, static_cast<MenuItemIndex>(item));
    if (text == mZoomButton->GetDescriptor())
        return;
    mZoomButton->SetCurrentMenuItem(item);
    mZoomButton->SetDescriptor(text);
}
