/*
 * Edits a document's header, footer and their options in a sheet of three panels, numbered 1 to 3
 * after the sheet's resource identifier. The constructor copies the header manager's options into
 * mOptions, each panel is set up when its initialised message arrives, and the option controls
 * then change mOptions alone. On OK, Apply hands the texts and options over and has the pages laid
 * out again; Cancel skips that. The sheet is also undo manager and listener of both texts, so
 * Undo, Redo and text events are handled here.
 */
#include "Macintosh/sheets-dialogs/OMHeaderSheet.h"

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/text-services/OBTextEvent.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "Macintosh/script-window/OMRuler.h"
#include "TxeText/Common/pages/OBHeaderMgr.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Macintosh/OMTextPaneCommandHandler.h"
#include "TxeText/Macintosh/OMTxeTextPP.h"
#include "platform/framework/LControls.h"

#include <algorithm>
#include <string>

namespace {

constexpr std::uint32_t kTextEventsChangingCommands = 2 | 32;

} // namespace

OMHeaderSheet::OMHeaderSheet(LWindow& parent, OBDocument* document, OBMultiPageText& text, ResIDT resourceID)
    : LSheet(resourceID, parent), mDocument(document), mText(&text), mResourceID(resourceID)
{
    // Without a document nothing is built: there is no panel view and no shown sheet, which Panel,
    // ShownPanel and Apply allow for.
    if (!mDocument)
        return;
    Init(mText->PageAreaBounds());
    const OBHeaderMgr& manager = mText->HeaderMgr();
    // The order must match the option indexes by which the other methods read and write mOptions.
    mOptions = {manager.IsHeaderVisible(), manager.IsHeaderOnFirstPage(), manager.PageNumberOffset(),
                manager.IsFooterVisible(), manager.IsFooterOnFirstPage()};
    mPanelView = dynamic_cast<OMMultiPanelView*>(FindPaneByID(kPanelsID));
    if (!mPanelView)
        throw OBException("The header and footer sheet has no panels", -1);
    // The sheet listens before StartPanelMessages is called, so that no panel message passes
    // before InitPanel can answer it.
    mPanelView->AddListener(this);
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), parent);
    mPanelView->StartPanelMessages();
}

OMHeaderSheet::~OMHeaderSheet()
{
    // After OK or Cancel this is already null and the reset does nothing; it matters when the
    // sheet is destroyed without either.
    mShown.reset();
    // The copies, or the texts they became, outlive no pane that shows them.
    for (const ResIDT offset : {1, 2})
        if (LView* panel = Panel(static_cast<ResIDT>(mResourceID + offset)))
            if (auto* pane = dynamic_cast<OMTxeTextPP*>(panel->FindPaneByID(kTextPaneID)))
                pane->Plug(nullptr);
}

void OMHeaderSheet::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    // Apply runs while the sheet is still up. OK and Cancel both return, so they skip the refresh
    // of the first-page boxes below.
    case msg_OK:
        Apply();
        mShown.reset();
        return;
    case msg_Cancel: mShown.reset(); return;
    case OMMultiPanelView::msg_PanelInitialised: InitPanel(*static_cast<ResIDT*>(parameter)); break;
    case OMMultiPanelView::msg_PanelShown: ShowPanel(*static_cast<ResIDT*>(parameter)); break;
    case kTabsID:
        if (mPanelView && parameter)
            mPanelView->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter)));
        break;
    case kHeaderVisible: mOptions[kHeaderVisibleOption] = mHeaderVisibleBox->GetValue() != 0; break;
    case kHeaderFirstPage: mOptions[kHeaderFirstPageOption] = mHeaderFirstPageBox->GetValue() != 0; break;
    case kFooterVisible: mOptions[kFooterVisibleOption] = mFooterVisibleBox->GetValue() != 0; break;
    case kFooterFirstPage: mOptions[kFooterFirstPageOption] = mFooterFirstPageBox->GetValue() != 0; break;
    // The first page is page 1 at the least.
    case kStartingPage: mOptions[kStartingPageOption] = std::max(mStartingPageField->GetValue(), 1) - 1; break;
    default:
        // Field messages count from kFirstFieldMessage but field kinds from 1, so the first
        // message inserts kind 1 and the last inserts kind kFieldKinds.
        if (message >= kFirstFieldMessage && message < kFirstFieldMessage + kFieldKinds)
            InsertHeaderField(message - kFirstFieldMessage + 1);
        break;
    }
    UpdateFirstPageBoxes();
}

void OMHeaderSheet::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                      std::string& name)
{
    if (command == kCmdUndo || command == kCmdRedo) {
        const bool undo = command == kCmdUndo;
        enabled = undo ? CanUndo() : CanRedo();
        usesMark = false;
        const std::string text = undo ? GetUndoText() : GetRedoText();
        // With no text from the undo manager, the command keeps the name it came with.
        if (!text.empty())
            name = text;
        return;
    }
    LSheet::FindCommandStatus(command, enabled, usesMark, mark, name);
}

bool OMHeaderSheet::ObeyCommand(CommandT command, void* parameter)
{
    if (command == kCmdUndo) {
        DoUndo();
        return true;
    }
    if (command == kCmdRedo) {
        DoRedo();
        return true;
    }
    return LSheet::ObeyCommand(command, parameter);
}

void OMHeaderSheet::OnTextEvent(const OBTextEvent& event)
{
    // One of the two bits is enough to have the command status brought up to date.
    if ((event.GetValue() & kTextEventsChangingCommands) != 0)
        LCommander::SetUpdateCommandStatus(true);
}

ResIDT OMHeaderSheet::ShownPanel() const
{
    // Panel indexes start at 1, so 0 means that none is shown yet. With a resource identifier of
    // 200, index 2 gives panel 202, the footer.
    if (!mPanelView || mPanelView->GetCurrentIndex() == 0)
        return 0;
    return static_cast<ResIDT>(mResourceID + mPanelView->GetCurrentIndex());
}

OBTxeText* OMHeaderSheet::GetCurrentText()
{
    const ResIDT shown = ShownPanel();
    if (shown == mResourceID + 1)
        return GetHeaderText();
    if (shown == mResourceID + 2)
        return GetFooterText();
    return nullptr;
}

OBHeaderMgr& OMHeaderSheet::GetHeaderMgr()
{
    return mText->HeaderMgr();
}

void OMHeaderSheet::HeaderTextsChanged()
{
    // Layout comes before invalidating, so that the redraw shows the new pages.
    mText->LayOutAgain();
    mText->InvalidateAll();
    if (mDocument)
        mDocument->SetModified(true);
}

LView* OMHeaderSheet::Panel(ResIDT panelID) const
{
    // Undoes the sum made in ShownPanel: with a resource identifier of 200, panel 202 is index 2
    // again.
    return mPanelView ? mPanelView->GetPanel(static_cast<UInt16>(panelID - mResourceID)) : nullptr;
}

void OMHeaderSheet::InitPanel(ResIDT panelID)
{
    LView* panel = Panel(panelID);
    if (!panel)
        return;
    if (panelID == mResourceID + 1 || panelID == mResourceID + 2) {
        // AttachText must come first: it throws when the text pane is missing, so SetUpTextPane
        // can use the pane untested, and it puts in place the text that SetUpTextPane then reads
        // from the pane.
        AttachText(*panel, panelID == mResourceID + 1 ? *GetHeaderText() : *GetFooterText());
        SetUpTextPane(*panel);
        return;
    }
    if (panelID != mResourceID + 3)
        return;
    // Setting the controls may send their messages. Were the sheet listening, it would take them
    // for the user's changes while the panel is only partly filled.
    const StStopListening deaf(*this);
    mHeaderVisibleBox = &GetPane<LControlPane>(kHeaderVisible);
    mHeaderFirstPageBox = &GetPane<LControlPane>(kHeaderFirstPage);
    mStartingPageField = &GetPane<LControlPane>(kStartingPage);
    mFooterVisibleBox = &GetPane<LControlPane>(kFooterVisible);
    mFooterFirstPageBox = &GetPane<LControlPane>(kFooterFirstPage);
    mHeaderVisibleBox->SetValue(mOptions[kHeaderVisibleOption]);
    mHeaderFirstPageBox->SetValue(mOptions[kHeaderFirstPageOption]);
    // The field shows a page number, the option holds an offset: offset 0 shows as page 1, and an
    // entered 5 is stored as 4. An entry below 1 is stored as 0.
    mStartingPageField->SetValue(mOptions[kStartingPageOption] + 1);
    mFooterVisibleBox->SetValue(mOptions[kFooterVisibleOption]);
    mFooterFirstPageBox->SetValue(mOptions[kFooterFirstPageOption]);
    UpdateFirstPageBoxes();
}

void OMHeaderSheet::AttachText(LView& panel, OBTxeText& text)
{
    auto* pane = dynamic_cast<OMTxeTextPP*>(panel.FindPaneByID(kTextPaneID));
    if (!pane)
        throw OBException("A header and footer panel has no text pane", -1);
    text.SetFrame(pane->LocalFrame());
    pane->Display(text);
    pane->SetCommandHandler(std::make_unique<OMTextPaneCommandHandler>(*pane));
    text.SetSelection(OBRangeSpec(0, 0), 0);
}

void OMHeaderSheet::SetUpTextPane(LView& panel)
{
    auto* pane = dynamic_cast<OMTxeTextPP*>(panel.FindPaneByID(kTextPaneID));
    if (auto* ruler = dynamic_cast<OMRuler*>(panel.FindPaneByID(kRulerID)))
        ruler->SetClient(pane, false);
    if (OBTxeText* text = pane->Text()) {
        // Edits in this text are recorded with the sheet, from which FindCommandStatus and
        // ObeyCommand serve Undo and Redo.
        text->SetUndoMgr(this);
        text->SetListener(this);
    }
    LCommander::SwitchTarget(pane);
}

void OMHeaderSheet::ShowPanel(ResIDT panelID)
{
    // The options panel has no text pane, so showing it leaves the command target unchanged.
    if (panelID != mResourceID + 1 && panelID != mResourceID + 2)
        return;
    if (LView* panel = Panel(panelID))
        if (auto* pane = dynamic_cast<OMTxeTextPP*>(panel->FindPaneByID(kTextPaneID)))
            LCommander::SwitchTarget(pane);
}

// Testing one pointer is enough because InitPanel sets all five together. Disabling a first-page
// box changes neither its value nor its option, so hiding a header and showing it again keeps the
// earlier choice.
void OMHeaderSheet::UpdateFirstPageBoxes()
{
    // The boxes exist once the options panel was first shown.
    if (!mHeaderVisibleBox)
        return;
    if (mHeaderVisibleBox->GetValue() == 1)
        mHeaderFirstPageBox->Enable();
    else
        mHeaderFirstPageBox->Disable();
    if (mFooterVisibleBox->GetValue() == 1)
        mFooterFirstPageBox->Enable();
    else
        mFooterFirstPageBox->Disable();
}

void OMHeaderSheet::Apply()
{
    if (!mDocument)
        return;
    ApplyTexts();
    OBHeaderMgr& manager = GetHeaderMgr();
    manager.SetHeaderVisible(mOptions[kHeaderVisibleOption] != 0);
    manager.SetHeaderOnFirstPage(mOptions[kHeaderFirstPageOption] != 0);
    manager.SetPageNumberOffset(mOptions[kStartingPageOption]);
    manager.SetFooterVisible(mOptions[kFooterVisibleOption] != 0);
    manager.SetFooterOnFirstPage(mOptions[kFooterFirstPageOption] != 0);
    // Comes last, so that one new layout takes in the texts and all five options.
    HeaderTextsChanged();
}
