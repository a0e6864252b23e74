/*
 * Works as a chain of messages: the panel view announces when a panel is made, shown or hidden,
 * and those messages fill the panel, refresh it and collect its values. What is entered in the
 * number panel is gathered in members and acted on in Apply, while the options panel writes to the
 * script's own scene number manager as soon as it is left. The constructor must therefore copy
 * that manager before panel messages start, since Run restores the copy when the dialog is
 * cancelled.
 */
#include "Macintosh/sheets-dialogs/OMParagraphNumbersDialog.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/OBSPTextData.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMMultiPanelView.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"

#include <algorithm>

namespace {

OBSceneNumberMgr& SceneNumbersOf(OMSPDocument& document)
{
    return document.GetSPDocument()->GetSPText()->Data().Data().mSceneNumberMgr;
}

// The start of the first number is all that is read of a longer text.
constexpr std::size_t kLongestStartText = 255;

} // namespace

OMParagraphNumbersDialog::OMParagraphNumbersDialog(OMSPDocument& document)
    : mDocument(document), mSceneNumbers(SceneNumbersOf(document)), mHandler(kViewID, LApplication::GetCurrent())
{
    OBFontSpec font = mSceneNumbers.GetFontSpec();
    // The font name is mapped first and the copy is taken afterwards, so Cancel brings back the
    // mapped name and not the one the script held before.
    if (const OBFontMappingMgr* mapping = OBFontMappingMgr::Instance())
        font.SetName(mapping->MapFont(font.GetName()));
    mSceneNumbers.SetFontSpec(font);
    mSavedSceneNumbers = mSceneNumbers;
    // The handler must be set before panel messages are started, or a panel announced at once
    // would not be filled.
    mHandler.SetMessageHandler([this](MessageT message, void* parameter) { ListenToMessage(message, parameter); });
    mPanelView = &OMMultiPanelView::HeardBy(mHandler, kPanelsID, "paragraph numbers dialog");
    mPanelView->StartPanelMessages();
}

OMParagraphNumbersDialog::~OMParagraphNumbersDialog() = default;

bool OMParagraphNumbersDialog::Run()
{
    if (mHandler.Ask()) {
        Apply();
        return true;
    }
    // The member is a reference, so this assignment overwrites the script's own manager and undoes
    // the font, position and display changes made while the dialog was up.
    mSceneNumbers = mSavedSceneNumbers;
    mDocument.Refresh();
    return false;
}

void OMParagraphNumbersDialog::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case OMMultiPanelView::msg_PanelInitialised: LoadPanel(*static_cast<ResIDT*>(parameter)); break;
    case OMMultiPanelView::msg_PanelShown: ShowPanel(*static_cast<ResIDT*>(parameter)); break;
    case OMMultiPanelView::msg_PanelHidden: StorePanel(*static_cast<ResIDT*>(parameter)); break;
    case kTabsID:
        // The tab control sends its value as a 32-bit number, unlike the panel messages, whose
        // parameter points to a resource ID.
        if (parameter)
            mPanelView->SwitchToPanel(static_cast<UInt16>(*static_cast<SInt32*>(parameter)));
        break;
    case kAddID: UpdateNumberControls(true); break;
    case kRemoveID: UpdateNumberControls(false); break;
    case kFontButtonID: ChooseFont(); break;
    default: break;
    }
}

LControlPane* OMParagraphNumbersDialog::Control(ResIDT panel, PaneIDT id) const
{
    // The panel has to be given because pane IDs repeat between the two: 4 is the from-selection
    // control in one and the left position in the other. Any panel other than the number panel is
    // looked up in the options panel.
    LView* view = panel == kNumberPanel ? mNumberPanel : mOptionsPanel;
    return view ? dynamic_cast<LControlPane*>(view->FindPaneByID(id)) : nullptr;
}

ResIDT OMParagraphNumbersDialog::ShownPanel() const
{
    return mPanelView->GetPanelResID(mPanelView->GetCurrentIndex());
}

void OMParagraphNumbersDialog::LoadPanel(ResIDT panel)
{
    LView* view = nullptr;
    for (UInt16 index = 1; index <= mPanelView->GetPanelCount(); ++index)
        if (mPanelView->GetPanelResID(index) == panel)
            view = mPanelView->GetPanel(index);
    if (!view)
        return;
    mHandler.LinkBroadcasters(*view, panel);
    if (panel == kNumberPanel) {
        mNumberPanel = view;
        OBElementList& elements = mDocument.GetSPDocument()->GetSPText()->Elements();
        // Popup items count from 1 and the element list from 0, so a scene heading at index 2
        // becomes item 3, and Apply reads elements[2] again. The popup is refilled below in list
        // order for the same reason.
        mElementIndex = elements.IndexOfType(OBElement::kSceneHeading) + 1;
        mFromSelection = 0;
        mKeepNumbers = 1;
        mStartText = "1";
        if (auto* popup = dynamic_cast<LPopupButton*>(Control(panel, kElementID))) {
            const StStopListening quiet(mHandler);
            popup->DeleteAllMenuItems();
            for (const OBElement& element : elements.GetElements())
                popup->AppendMenuItem(element.GetDisplayName());
        }
        const LControlPane* add = Control(panel, kAddID);
        // With Add off this passes false, so the Remove control decides: if it is on, just the
        // element popup is enabled, and if both are off all the number fields are disabled.
        UpdateNumberControls(add && add->GetValue() != 0);
    } else if (panel == kOptionsPanel) {
        mOptionsPanel = view;
        for (const PaneIDT id : {kLeftPositionID, kRightPositionID})
            if (auto* field = dynamic_cast<LLittleArrows*>(Control(panel, id)))
                field->SetRange(0, kMaximumPosition);
    }
    ShowPanel(panel);
}

void OMParagraphNumbersDialog::ShowPanel(ResIDT panel)
{
    // Values set here by the program must not come back through ListenToMessage as if the user had
    // clicked.
    const StStopListening quiet(mHandler);
    const auto set = [this, panel](PaneIDT id, std::int32_t value) {
        if (LControlPane* control = Control(panel, id))
            control->SetValue(value);
    };
    if (panel == kNumberPanel) {
        set(kElementID, mElementIndex);
        set(kFromSelectionID, mFromSelection);
        set(kKeepNumbersID, mKeepNumbers);
        if (LControlPane* start = Control(panel, kStartID))
            start->SetDescriptor(mStartText);
    } else if (panel == kOptionsPanel) {
        ShowFont();
        set(kLeftPositionID, mSceneNumbers.GetLeftLocation());
        set(kRightPositionID, mSceneNumbers.GetRightLocation());
        set(kShowLeftID, mSceneNumbers.GetShowNumbersOnLeft() ? 1 : 0);
        set(kShowRightID, mSceneNumbers.GetShowNumbersOnRight() ? 1 : 0);
    }
}

void OMParagraphNumbersDialog::StorePanel(ResIDT panel)
{
    const auto value = [this, panel](PaneIDT id, std::int32_t otherwise) {
        const LControlPane* control = Control(panel, id);
        return control ? control->GetValue() : otherwise;
    };
    if (panel == kNumberPanel) {
        mElementIndex = value(kElementID, mElementIndex);
        mFromSelection = value(kFromSelectionID, mFromSelection);
        mKeepNumbers = value(kKeepNumbersID, mKeepNumbers);
        if (const LControlPane* start = Control(panel, kStartID))
            mStartText = start->GetDescriptor().substr(0, kLongestStartText);
    } else if (panel == kOptionsPanel) {
        // A position off the page is never stored, however it reached the field.
        const auto position = [&value](PaneIDT id, std::int32_t otherwise) {
            return std::clamp(value(id, otherwise), 0, kMaximumPosition);
        };
        mSceneNumbers.SetLeftLocation(position(kLeftPositionID, mSceneNumbers.GetLeftLocation()));
        mSceneNumbers.SetRightLocation(position(kRightPositionID, mSceneNumbers.GetRightLocation()));
        mSceneNumbers.SetShowNumbersOnLeft(value(kShowLeftID, mSceneNumbers.GetShowNumbersOnLeft()) != 0);
        mSceneNumbers.SetShowNumbersOnRight(value(kShowRightID, mSceneNumbers.GetShowNumbersOnRight()) != 0);
    }
}

void OMParagraphNumbersDialog::UpdateNumberControls(bool addPressed)
{
    // Clearing the other control could otherwise run this method again on that control's behalf.
    const StStopListening quiet(mHandler);
    LControlPane* pressed = Control(kNumberPanel, addPressed ? kAddID : kRemoveID);
    LControlPane* other = Control(kNumberPanel, addPressed ? kRemoveID : kAddID);
    // A click that switches the control off leaves the other alone and disables all the fields
    // below; one that switches it on clears the other, so that Add and Remove are not both on.
    const bool on = pressed && pressed->GetValue() != 0;
    if (on && other)
        other->SetValue(0);
    // Removing numbers still asks which element's.
    const auto enable = [this](PaneIDT id, bool enabled) {
        if (LPane* pane = mNumberPanel ? mNumberPanel->FindPaneByID(id) : nullptr)
            enabled ? pane->Enable() : pane->Disable();
    };
    enable(kElementID, on);
    for (const PaneIDT id : {kFromSelectionID, kKeepNumbersID, kStartID, kNumberLabelID})
        enable(id, on && addPressed);
}

void OMParagraphNumbersDialog::ChooseFont()
{
    const OBFontSpec& font = mSceneNumbers.GetFontSpec();
    OBQuestion question;
    question.mKind = OBQuestion::Kind::ChooseFont;
    question.mFont.SetName(font.GetName());
    question.mFont.SetSize(font.GetSize());
    question.mFont.SetStyle(font.GetStyle());
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice != OBAnswer::kOK)
        return;
    // Starting from the present spec keeps whatever else it holds, as only name, size and style
    // are exchanged with the question.
    OBFontSpec chosen = font;
    chosen.SetName(answer.mFont.GetName());
    chosen.SetSize(answer.mFont.GetSize());
    chosen.SetStyle(answer.mFont.GetStyle());
    mSceneNumbers.SetFontSpec(chosen);
    ShowFont();
}

void OMParagraphNumbersDialog::ShowFont()
{
    if (LControlPane* text = Control(kOptionsPanel, kFontTextID))
        text->SetDescriptor(OBFontSpec::Describe(mSceneNumbers.GetFontSpec()));
}

void OMParagraphNumbersDialog::Apply()
{
    // The panel in view has not been hidden, so its values must be collected here or the last
    // edits would be lost.
    StorePanel(ShownPanel());
    OBSPDocument& script = *mDocument.GetSPDocument();
    const std::vector<OBElement>& elements = script.GetSPText()->Elements().GetElements();
    const bool adding = Control(kNumberPanel, kAddID) && Control(kNumberPanel, kAddID)->GetValue() != 0;
    const bool removing = Control(kNumberPanel, kRemoveID) && Control(kNumberPanel, kRemoveID)->GetValue() != 0;
    // An index of 0, which is what remains when the number panel was never made, or one past the
    // last element changes no numbers. Item 3 of five elements uses index 2. If both controls were
    // on, adding would win.
    if ((adding || removing) && mElementIndex >= 1 && static_cast<std::size_t>(mElementIndex) <= elements.size()) {
        const OBElement& element = elements[static_cast<std::size_t>(mElementIndex - 1)];
        if (adding)
            script.NumberScenes(element, mKeepNumbers != 0, mStartText, mFromSelection != 0);
        else
            script.ClearSceneNumbers(element);
    }
    mDocument.Refresh();
}
