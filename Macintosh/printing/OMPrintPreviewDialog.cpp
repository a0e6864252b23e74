/*
 * Builds the preview window from its layout, lends the document's text to the preview pane and
 * turns the user's input into page changes. The pane holds the current page; the scroll bar and
 * the page field are set from it. Controls report through ListenToMessage, and ScrollBy sends its
 * scrolling down the same path. The handlers use pane pointers that SetUp fills, so Open runs
 * SetUp before it shows the window. DoClose hides the window and detaches the text but does not
 * destroy the dialog, which belongs to whoever holds the pointer that Open returned.
 */
#include "Macintosh/printing/OMPrintPreviewDialog.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/text-services/OBSharedRangeSpecs.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "Macintosh/printing/LPageScrollAttachment.h"
#include "Macintosh/printing/PrintPreviewPane.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LRadioGroupView.h"
#include "platform/framework/LScrollBar.h"
#include "platform/framework/UReanimator.h"

#include <algorithm>

namespace {

// The part of the scroll bar's thumb, which moves to a page rather than by pages.
constexpr SInt16 kThumbPart = 129;
constexpr std::int32_t kTitleString = 212;

} // namespace

OMPrintPreviewDialog::OMPrintPreviewDialog(LStream& stream) : OMDialog(stream) {}

OMPrintPreviewDialog::~OMPrintPreviewDialog() = default;

std::unique_ptr<OMPrintPreviewDialog> OMPrintPreviewDialog::Open(OMTxeDocument& document, const std::string& title)
{
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    // Tested while the unique_ptr still owns the window, so a window of another class is destroyed
    // when the exception leaves.
    if (!dynamic_cast<OMPrintPreviewDialog*>(window.get()))
        throw OBException("The print preview is missing from the program's installation", -1);
    std::unique_ptr<OMPrintPreviewDialog> dialog(static_cast<OMPrintPreviewDialog*>(window.release()));
    // The dialog is already owned here, so a pane missing in SetUp destroys it before it was ever
    // shown.
    dialog->SetUp(document, title);
    dialog->Show();
    // The window's frame is known once it shows.
    dialog->FillScreen();
    dialog->Select();
    return dialog;
}

std::string OMPrintPreviewDialog::Title()
{
    return OBGetResString({"Additional Strings", kTitleString});
}

void OMPrintPreviewDialog::FinishCreateSelf()
{
    OMDialog::FinishCreateSelf();
    FillScreen();
}

void OMPrintPreviewDialog::FillScreen()
{
    const OBGenericRect<std::int32_t> screen = GetScreenBounds();
    const OBGenericRect<std::int32_t> widths = GetStructureWidths();
    // The content is the screen's area less the frame on each side: a screen from 0 to 1000 with a
    // frame 5 wide left and right gives content from 5 to 995.
    SetContentBounds({screen.Left() + widths.Left(), screen.Top() + widths.Top(), screen.Right() - widths.Right(),
                      screen.Bottom() - widths.Bottom()});
}

template <class T>
T& OMPrintPreviewDialog::RequirePane(PaneIDT paneID)
{
    // The cast gives null for a missing pane and for one of another class, so both end in the
    // exception.
    auto* pane = dynamic_cast<T*>(FindPaneByID(paneID));
    if (!pane)
        throw OBException("The print preview lacks one of its panes", -1);
    return *pane;
}

void OMPrintPreviewDialog::SetUp(OMTxeDocument& document, const std::string& title)
{
    mDocument = &document;
    SetTitle(title);
    mPreviewPane = &RequirePane<PrintPreviewPane>(kPreviewPaneID);
    mScrollBar = &RequirePane<LScrollBar>(kScrollBarID);
    mPageField = &RequirePane<LEditText>(kPageFieldID);
    mPagesGroup = &RequirePane<LRadioGroupView>(kPagesGroupID);
    // The text is reached through the pane from here on, so attaching has to come before GetText.
    // DoClose undoes it with Detach.
    mPreviewPane->Attach(*document.TxeDocument());
    mPreviewPane->SetTwoPages(true);
    OBMultiPageText& text = *mPreviewPane->GetText();
    mPreviewPane->SetPage(text.PageIndexAt(text.RangeOf(gSelectionRangeSpec).mStart, true));
    mPagesGroup->SetCurrentRadioID(kTwoPagesID);
    UpdatePageField();
    mPageField->AddListener(this);
    // Linked only after the radio button and the label have their first values, so setting those
    // is not heard as the user's input.
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
    mKeyAttachment = std::make_unique<LPageScrollAttachment>(*this);
    AddAttachment(*mKeyAttachment);
    mPageField->AddAttachment(*mKeyAttachment);
    // The scroll bar is linked by now; without this, fitting it to the pages could come back as a
    // scroll message.
    StStopListening quiet(*this);
    FitScrollBarToPages();
}

void OMPrintPreviewDialog::FitScrollBarToPages()
{
    mScrollBar->SetMinValue(0);
    // The bar counts pages from zero: ten pages give it the values 0 to 9.
    mScrollBar->SetMaxValue(mPreviewPane->PageCount() - 1);
    mScrollBar->SetValue(mPreviewPane->GetPage());
}

void OMPrintPreviewDialog::ListenToMessage(MessageT message, void* parameter)
{
    {
        // What the dialog's own updates broadcast is not the user's doing.
        StStopListening quiet(*this);
        HandleMessage(message, parameter);
        // Brings the bar to the page the pane ended up on. After a typed label this is the only
        // step that moves the bar.
        mScrollBar->SetValue(mPreviewPane->GetPage());
    }
    if (message == kPrintID || message == msg_Cancel)
        DoClose();
}

void OMPrintPreviewDialog::HandleMessage(MessageT message, void* parameter)
{
    switch (message) {
    case kPageFieldID: GoToTypedLabel(); break;
    case msg_ScrollAction:
    case msg_ThumbDragged: Scroll(message, parameter); break;
    case kPrintID: PrintAndClose(); break;
    case kOnePageID:
    case kTwoPagesID:
        // The group's current button decides, not the message, so either button's message leads to
        // the same layout.
        mPreviewPane->SetTwoPages(mPagesGroup->GetCurrentRadioID() == kTwoPagesID);
        mPreviewPane->Refresh();
        break;
    default: break;
    }
}

void OMPrintPreviewDialog::GoToTypedLabel()
{
    std::string label = mPageField->GetDescriptor();
    // A typed "12a" is looked up as "12A".
    OBStringUtil::ToUpper(label);
    // An empty field is left as it is, without a beep.
    if (label.empty())
        return;
    const std::int32_t page = mPreviewPane->GetText()->PageIndexFromLabel(label);
    if (page >= 0 && page < mPreviewPane->PageCount()) {
        mPreviewPane->SetPage(page);
        mPreviewPane->Refresh();
        return;
    }
    // A label that leads to no page in range leaves the page alone, and the field goes back to the
    // current page's label.
    OBUserInteraction::Get().Beep();
    mPageField->SetDescriptor(mPreviewPane->GetText()->PageLabel(mPreviewPane->GetPage()));
}

void OMPrintPreviewDialog::Scroll(MessageT message, const void* parameter)
{
    const auto& scroll = *static_cast<const SScrollMessage*>(parameter);
    // A dragged thumb carries its target page in the value, so its hot spot is ignored.
    const SInt16 part = message == msg_ThumbDragged ? kThumbPart : scroll.hotSpot;
    // Arrows and page areas move alike, by as many pages as are shown. With two pages and a value
    // of 4, down gives 6 and up gives 2; a thumb dragged to 7 gives 7. A part that is neither up
    // nor thumb counts as down.
    std::int32_t step = mPreviewPane->IsTwoPages() ? 2 : 1;
    if (part == kControlUpButtonPart || part == kControlPageUpPart)
        step = -step;
    else if (part == kThumbPart)
        step = 0;
    // Only the lower end is held here: a value of 1 less 2 gives page 0. ShowPage reads back from
    // the pane where it landed.
    const std::int32_t page = std::max(scroll.value + step, 0);
    if (page != mPreviewPane->GetPage())
        ShowPage(page);
}

void OMPrintPreviewDialog::ScrollBy(SInt16 part)
{
    SScrollMessage scroll{mScrollBar, part, mScrollBar->GetValue()};
    // Goes through ListenToMessage rather than straight to Scroll, so that listening is paused and
    // the bar corrected as for a real click.
    ListenToMessage(msg_ScrollAction, &scroll);
}

void OMPrintPreviewDialog::ShowPage(std::int32_t page)
{
    // Comes first, as the field and the bar are filled from the page the pane reports afterwards.
    mPreviewPane->SetPage(page);
    UpdatePageField();
    mScrollBar->SetValue(mPreviewPane->GetPage());
    mPreviewPane->Refresh();
}

void OMPrintPreviewDialog::UpdatePageField()
{
    const std::string label = mPreviewPane->GetText()->PageLabel(mPreviewPane->GetPage());
    if (label != mPageField->GetDescriptor())
        mPageField->SetDescriptor(label);
}

void OMPrintPreviewDialog::PrintAndClose()
{
    Hide();
    try {
        mDocument->ObeyCommand(kCmdPrint, nullptr);
    } catch (...) {
        // Closing here gives the text back before the error travels on to the caller.
        DoClose();
        throw;
    }
    DoClose();
}

bool OMPrintPreviewDialog::ObeyCommand(CommandT command, void* parameter)
{
    if (command != kCmdPrint)
        return OMDialog::ObeyCommand(command, parameter);
    PrintAndClose();
    return true;
}

void OMPrintPreviewDialog::FindCommandStatus(CommandT command, bool& enabled, bool& /*usesMark*/, UInt16& /*mark*/,
                                             std::string& /*name*/)
{
    // The base class is not asked, so a command it would enable stays off while the preview is on
    // duty.
    enabled = command == kCmdAbout || command == cmd_Close || command == kCmdPrint;
}

void OMPrintPreviewDialog::DoClose()
{
    Hide();
    mPreviewPane->Detach();
    // A hidden window keeps the keys and commands until another is chosen: the document's is the one it showed.
    if (IsOnDuty())
        mDocument->GetOMWindow()->Select();
}
