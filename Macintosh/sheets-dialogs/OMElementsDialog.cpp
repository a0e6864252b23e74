/*
 * Edits a working copy of a script's elements and installs it in the document on OK. Each table
 * row's ID is an index into mElements; deleting an element removes only its row, and the entry
 * stays until Commit, so the other IDs remain right. The panel shows the element at mSelected,
 * which may lag behind the table's selection. ListenToMessage therefore stores the panel into that
 * element first, then acts on the message, and moves mSelected on through UpdatePanel. Open drives
 * the whole course: Start, the question to the user, a last StorePanel, Commit.
 */
#include "Macintosh/sheets-dialogs/OMElementsDialog.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBScript.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/files/OBDirectory.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/files/OBDirectoryIterator.h"
#include "Core/Common/graphics/OBFontMappingMgr.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/values/OBFontDesc.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/controls/OMOtherPopupButton.h"
#include "Macintosh/sheets-dialogs/ElementsTableHelper.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "TxeText/Macintosh/OMFontDialog.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/StDialogHandler.h"

#include <algorithm>
#include <array>
#include <optional>

namespace {

constexpr std::int32_t kElementsNoneString = 398;
constexpr std::int32_t kElementsOtherFileString = 308;
// The popups' first item stands for none; the second is a separator.
constexpr SInt32 kFirstElementItem = 3;
// A value's position plus one is its item in the spacing popup, so the order here must match the
// popup's. 0x20000, at position 2, is item 3.
constexpr std::array<std::int32_t, 4> kElementSpacings{0, 0x18000, 0x20000, 0x30000};

// Both listeners of the dialog's controls are deaf while it fills them.
class ElementsDialogQuiet {
public:
    // A null handler leaves only the dialog silenced. Listening resumes when the object goes out
    // of scope, so the braces around it in the callers set how long the silence lasts.
    ElementsDialogQuiet(LListener& dialog, LListener* handler) : mDialog(dialog)
    {
        if (handler)
            mHandler.emplace(*handler);
    }

private:
    StStopListening mDialog;
    std::optional<StStopListening> mHandler;
};

// No shortcut is not a shortcut that two elements share.
bool ShortcutTaken(const OBElementList& elements, const OBElement& owner, const std::string& shortcut)
{
    // The owner is told apart by its address, so it must be a reference into this same list; a
    // copy would clash with its own original. Case is ignored.
    return !shortcut.empty() &&
           std::any_of(elements.GetElements().begin(), elements.GetElements().end(), [&](const OBElement& other) {
               return &other != &owner && OBStringUtil::CompareNoCase(other.GetShortcut(), shortcut) == 0;
           });
}

// With the two leading items, names[i] lands at item i + kFirstElementItem: names[0] is item 3.
// The fill and store methods count on this offset.
void SetElementPopupItems(LPopupButton& popup, const std::vector<std::string>& names)
{
    std::vector<std::string> items{OBGetResString({"Additional Strings", kElementsNoneString}), LPopupButton::kSeparator};
    items.insert(items.end(), names.begin(), names.end());
    popup.DeleteAllMenuItems();
    popup.AppendMenuItems(items);
}

} // namespace

OMElementsDialog::OMElementsDialog(LStream& stream) : LDialogBox(stream) {}

// Posted after Cancel as well as OK. In Open the handler, and the dialog with it, outlives Commit,
// so listeners find the new elements installed. mDocument is null if Start never ran.
OMElementsDialog::~OMElementsDialog()
{
    // The panels that show the script's elements learn of what OK may have changed.
    if (mDocument)
        OBNotificationCenter::Instance().Post(kElementsChanged, &mDocument->GetScript());
}

bool OMElementsDialog::Open(OBSPDocument& document)
{
    StDialogHandler handler(kViewID, LApplication::GetCurrent());
    auto* dialog = dynamic_cast<OMElementsDialog*>(&handler.GetDialog());
    if (!dialog)
        throw OBException("The elements dialog is missing", -1);
    dialog->Start(document, handler);
    if (!handler.Ask())
        return false;
    // ListenToMessage ignores the OK message, so edits still sitting in the panel's controls are
    // taken over here, before Commit installs the list.
    dialog->StorePanel();
    dialog->Commit();
    return true;
}

void OMElementsDialog::FinishCreateSelf()
{
    LDialogBox::FinishCreateSelf();
    // Read once, as the dialog is made; pressing or releasing Option later changes nothing.
    // FillGeneralPanel uses it to unlock the pagination popup for built-in elements.
    mOptionDown = (GetCurrentKeyModifiers() & optionKey) != 0;
    mTable = dynamic_cast<OMDataIDTable*>(FindPaneByID(kTableID));
    if (mTable) {
        mTable->AdoptHelper(std::make_unique<ElementsTableHelper>(*this));
        // The table's delete key sends the same message as the Delete button, so it reaches
        // DeleteSelected even while that button is disabled.
        mTable->SetDeleteMessage(kDeleteID);
    }
    mNameField = dynamic_cast<LEditText*>(FindPaneByID(kNameID));
}

// The document and handler are set first because everything after them relies on both: loading
// reads the document, and each fill silences the handler. The panel handler is initialized before
// loading so that GetPanel can already give a panel.
void OMElementsDialog::Start(OBSPDocument& document, StDialogHandler& handler)
{
    mDocument = &document;
    mHandler = &handler;
    handler.SetMessageHandler([this](MessageT message, void* parameter) { ListenToMessage(message, parameter); });
    mPanelHandler.Init();
    LoadFromDocument();
    UpdateButtons();
    BuildLoadMenu();
}

void OMElementsDialog::LoadFromDocument()
{
    {
        const ElementsDialogQuiet quiet(*this, mHandler);
        // The working copy. Edits go into mElements, so Cancel has nothing to undo in the script.
        mElements = mDocument->GetSPText()->Elements();
        FillTable();
        if (LView* panel = mPanelHandler.GetPanel())
            mPanelHandler.ShowPanel(static_cast<ResIDT>(panel->GetPaneID()));
        if (mTable)
            LCommander::SwitchTarget(mTable);
    }
    UpdatePanel();
}

void OMElementsDialog::FillTable()
{
    // The mapped font names replace the old ones in the working copy, so OK carries them into the
    // script even for elements the user never selected.
    if (const OBFontMappingMgr* mapping = OBFontMappingMgr::Instance())
        for (OBElement& element : mElements.GetElements())
            element.GetFontSpec().SetName(mapping->MapFont(element.GetFontSpec().GetName()));
    if (!mTable)
        return;
    OMFillIDTable(*mTable, mElements.GetElements().size());
    if (!mElements.GetElements().empty())
        OMSelectIDQuietly(*mTable, 0);
}

// The indexes of the elements that still have a row, in row order. Removing ID 20 from 0 to 21
// leaves 0 to 19 and 21; the gap is what tells Commit which entry to drop.
std::vector<std::int32_t> OMElementsDialog::RowIDs() const
{
    std::vector<std::int32_t> ids;
    if (!mTable)
        return ids;
    for (UInt32 row = 1; row <= mTable->GetRowCount(); ++row)
        ids.push_back(mTable->GetCellID({row, 1}));
    return ids;
}

// Goes by mSelected, not by the table's present selection, so during a change of rows it still
// gives the element whose values the panel holds. Null when nothing is selected.
OBElement* OMElementsDialog::Selected()
{
    return mElements.At(mSelected);
}

ResIDT OMElementsDialog::ShownPanel() const
{
    const LView* panel = mPanelHandler.GetPanel();
    return panel ? static_cast<ResIDT>(panel->GetPaneID()) : 0;
}

// Null when no panel is up, when the shown panel lacks the pane or when the pane is no control.
// Callers test for it, so they can ask for a control without knowing which panel is shown.
LControlPane* OMElementsDialog::PanelControl(PaneIDT id) const
{
    LView* panel = mPanelHandler.GetPanel();
    return panel ? dynamic_cast<LControlPane*>(panel->FindPaneByID(id)) : nullptr;
}

// The popups need their items, and the indent fields their range, before UpdatePanel sets values
// in them.
void OMElementsDialog::PanelShown()
{
    const ElementsDialogQuiet quiet(*this, mHandler);
    if (ShownPanel() == kGeneralPanel) {
        FillReturnPopup();
        FillPaginatePopup();
    } else if (ShownPanel() == kParagraphPanel) {
        for (const PaneIDT id : {kLeftIndentID, kRightIndentID})
            if (auto* field = dynamic_cast<LLittleArrows*>(PanelControl(id)))
                field->SetRange(0, kLargestIndent);
    }
    UpdatePanel();
}

void OMElementsDialog::FillReturnPopup()
{
    auto* popup = dynamic_cast<LPopupButton*>(PanelControl(kReturnKeyID));
    if (!popup)
        return;
    std::vector<std::string> names;
    // Built from the rows rather than from mElements, so a deleted element is not offered as a
    // target.
    for (const std::int32_t id : RowIDs())
        if (const OBElement* element = mElements.At(id))
            names.push_back(element->GetDisplayName());
    const ElementsDialogQuiet quiet(*this, mHandler);
    SetElementPopupItems(*popup, names);
    if (const OBElement* element = Selected())
        ShowReturnKey(*element);
}

// An element stores its target by name while the popup lists display names, so the name is
// translated first; a name matching no element is looked for as it stands. The search begins at
// item 3, past the none item and the separator, and without a match item 1 remains chosen.
void OMElementsDialog::ShowReturnKey(const OBElement& element)
{
    auto* popup = dynamic_cast<LPopupButton*>(PanelControl(kReturnKeyID));
    if (!popup)
        return;
    const OBElement* target = mElements.FindByName(element.GetReturnKey());
    const std::string shown = target ? target->GetDisplayName() : element.GetReturnKey();
    SInt32 item = 1;
    for (SInt32 candidate = kFirstElementItem; candidate <= popup->GetMenuItemCount(); ++candidate)
        if (OBStringUtil::CompareNoCase(popup->GetMenuItemText(candidate), shown) == 0) {
            item = candidate;
            break;
        }
    const ElementsDialogQuiet quiet(*this, mHandler);
    popup->SetValue(item);
}

void OMElementsDialog::FillPaginatePopup()
{
    auto* popup = dynamic_cast<LPopupButton*>(PanelControl(kPaginateAsID));
    if (!popup)
        return;
    std::vector<std::string> names;
    // Only built-in elements can be paginated as. They are the entries below kFirstUserElement, so
    // here an item's number minus 3 is directly an index into mElements.
    for (std::int32_t index = 0; index < kFirstUserElement; ++index)
        if (const OBElement* element = mElements.At(index))
            names.push_back(element->GetDisplayName());
    SetElementPopupItems(*popup, names);
}

// Makes the table's selection the shown element. The controls are overwritten without being read,
// so edits worth keeping must go through StorePanel before this runs. Without a selected element
// the panel keeps its contents and only the buttons change.
void OMElementsDialog::UpdatePanel()
{
    const ElementsDialogQuiet quiet(*this, mHandler);
    mSelected = mTable ? mTable->GetSelectedID() : -1;
    if (const OBElement* element = Selected()) {
        if (mNameField)
            mNameField->SetDescriptor(element->GetDisplayName());
        if (ShownPanel() == kGeneralPanel)
            FillGeneralPanel(*element);
        else if (ShownPanel() == kFontPanel) {
            if (LControlPane* text = PanelControl(kFontTextID))
                text->SetDescriptor(OBFontSpec::Describe(element->GetFontSpec()));
        } else if (ShownPanel() == kParagraphPanel)
            FillParagraphPanel(*element);
    }
    UpdateButtons();
}

void OMElementsDialog::FillGeneralPanel(const OBElement& element)
{
    if (LControlPane* shortcut = PanelControl(kShortcutID))
        shortcut->SetDescriptor(element.GetShortcut());
    ShowReturnKey(element);
    if (LControlPane* newPage = PanelControl(kNewPageID))
        newPage->SetValue(element.GetParagraphSpec().GetNewPage() ? 1 : 0);
    if (auto* popup = dynamic_cast<LPopupButton*>(PanelControl(kPaginateAsID))) {
        const std::int32_t code = element.GetPaginateAsTypeCode();
        const std::int32_t index = mElements.IndexOfType(code);
        // An entry at index 2 shows as item 5. A user-defined kind, or one whose index lies beyond
        // the popup's items, shows as item 1.
        const bool listed = index >= 0 && code != OBElement::kUserDefined && index + kFirstElementItem <= popup->GetMenuItemCount();
        popup->SetValue(listed ? index + kFirstElementItem : 1);
        OMEnableWhen(*popup, mSelected >= kFirstUserElement || mOptionDown);
    }
}

void OMElementsDialog::FillParagraphPanel(const OBElement& element)
{
    const OBParagraphSpec& paragraph = element.GetParagraphSpec();
    if (LControlPane* alignment = PanelControl(kAlignmentID))
        alignment->SetValue(static_cast<SInt32>(paragraph.GetAlignment()) + 1);
    if (auto* space = dynamic_cast<OMNumberPopupButton*>(PanelControl(kSpaceBeforeID)))
        space->SelectValue(paragraph.GetSpaceBefore());
    if (LControlPane* spacing = PanelControl(kSpacingID)) {
        const auto found = std::find(kElementSpacings.begin(), kElementSpacings.end(), paragraph.GetSpacing());
        // A spacing outside the table gives item 0, no choice, which StoreParagraphPanel
        // recognizes and leaves alone.
        spacing->SetValue(found == kElementSpacings.end() ? 0 : static_cast<SInt32>(found - kElementSpacings.begin()) + 1);
    }
    if (LControlPane* left = PanelControl(kLeftIndentID))
        left->SetValue(paragraph.GetLeftIndent());
    if (LControlPane* right = PanelControl(kRightIndentID))
        right->SetValue(paragraph.GetRightIndent());
}

void OMElementsDialog::UpdateButtons()
{
    // Asks the table directly instead of using mSelected, so the answer fits the highlighted row.
    // Built-in elements can be neither deleted nor renamed.
    const bool userElement = (mTable ? mTable->GetSelectedID() : -1) >= kFirstUserElement;
    if (LPane* deleteButton = FindPaneByID(kDeleteID))
        OMEnableWhen(*deleteButton, userElement);
    if (mNameField)
        OMEnableWhen(*mNameField, userElement);
}

// Writes the controls into the element at mSelected. The font panel has no branch because
// ChooseFont and ApplyFontToAll change the elements themselves.
void OMElementsDialog::StorePanel()
{
    if (!Selected())
        return;
    if (ShownPanel() == kGeneralPanel)
        StoreGeneralPanel();
    else if (ShownPanel() == kParagraphPanel)
        StoreParagraphPanel();
}

void OMElementsDialog::StoreGeneralPanel()
{
    // StorePanel has checked that an element is selected; calling this without that check would
    // dereference null.
    OBElement& element = *Selected();
    if (const LControlPane* shortcut = PanelControl(kShortcutID)) {
        // A shortcut another element holds is not stored. The element keeps its former one, which
        // CheckShortcut then puts back into the field.
        if (!ShortcutTaken(mElements, element, shortcut->GetDescriptor()))
            element.SetShortcut(shortcut->GetDescriptor());
    }
    if (const auto* popup = dynamic_cast<const LPopupButton*>(PanelControl(kReturnKeyID))) {
        const SInt32 item = popup->GetValue();
        // Item 1 clears the target. An item whose text matches no element, such as the separator,
        // leaves the target as it was.
        if (item == 1)
            element.SetReturnKey({});
        else if (const OBElement* target = mElements.FindByDisplayName(popup->GetMenuItemText(item)))
            element.SetReturnKey(target->GetName());
    }
    if (const LControlPane* newPage = PanelControl(kNewPageID))
        element.GetParagraphSpec().SetNewPage(newPage->GetValue() != 0);
    if (const auto* popup = dynamic_cast<const LPopupButton*>(PanelControl(kPaginateAsID))) {
        const SInt32 item = popup->GetValue();
        // Item 5 stands for mElements entry 2. Item 0 and the separator give no model and change
        // nothing.
        const OBElement* model = item >= kFirstElementItem ? mElements.At(item - kFirstElementItem) : nullptr;
        if (item == 1)
            element.SetPaginateAs({});
        // Showing a kind is no choice of it: an element paginating as its own kind keeps naming none.
        else if (model && OBElement::GetTypeCode(model) != element.GetPaginateAsTypeCode())
            element.SetPaginateAs(model->GetName());
    }
}

void OMElementsDialog::StoreParagraphPanel()
{
    OBParagraphSpec& paragraph = Selected()->GetParagraphSpec();
    // The popup counts from 1 and the alignment from 0; item 0 means no choice and keeps the old
    // alignment.
    if (const LControlPane* alignment = PanelControl(kAlignmentID); alignment && alignment->GetValue() >= 1)
        paragraph.SetAlignment(static_cast<OBAlignment>(alignment->GetValue() - 1));
    if (const auto* space = dynamic_cast<const OMNumberPopupButton*>(PanelControl(kSpaceBeforeID)))
        paragraph.SetSpaceBefore(space->GetChosenValue());
    if (const LControlPane* spacing = PanelControl(kSpacingID)) {
        const SInt32 item = spacing->GetValue();
        // A spacing the list lacks shows no item and is kept.
        if (item >= 1 && item <= static_cast<SInt32>(kElementSpacings.size()))
            paragraph.SetSpacing(kElementSpacings[static_cast<std::size_t>(item - 1)]);
    }
    // Indents are held between 0 and kLargestIndent here too, whatever number the field reports.
    if (const LControlPane* left = PanelControl(kLeftIndentID))
        paragraph.SetLeftIndent(std::clamp<std::int32_t>(left->GetValue(), 0, kLargestIndent));
    if (const LControlPane* right = PanelControl(kRightIndentID))
        paragraph.SetRightIndent(std::clamp<std::int32_t>(right->GetValue(), 0, kLargestIndent));
}

void OMElementsDialog::ListenToMessage(MessageT message, void* parameter)
{
    // Both messages end the dialog: after OK, Open stores the panel itself, and after Cancel
    // nothing may be stored.
    if (message == msg_OK || message == msg_Cancel)
        return;
    {
        const ElementsDialogQuiet quiet(*this, mHandler);
        // Stored before the message is acted on, because an action may refill the controls and the
        // panel handler may replace the panel, either of which would lose the edits.
        StorePanel();
    }
    Dispatch(message);
    mPanelHandler.ListenToMessage(message, parameter);
    // The selection has moved, by a click or a deletion, while mSelected still names the former
    // element. The controls are stored there once more before UpdatePanel goes on to the new one;
    // in the reverse order the old values would land in the new element. After a deletion the
    // former entry still exists, so the index stays good.
    if (mTable && mTable->GetSelectedID() != mSelected) {
        {
            const ElementsDialogQuiet quiet(*this, mHandler);
            StorePanel();
        }
        UpdatePanel();
    }
}

void OMElementsDialog::Dispatch(MessageT message)
{
    switch (message) {
    case kApplyToAllID: ApplyFontToAll(); break;
    case kShortcutID: CheckShortcut(); break;
    case kDeleteID: DeleteSelected(); break;
    case kFontID: ChooseFont(); break;
    case kLoadID:
        if (const LControlPane* popup = dynamic_cast<LControlPane*>(FindPaneByID(kLoadID)))
            LoadFromMenu(popup->GetValue());
        break;
    case kNameID: Rename(); break;
    case kNewID: AddElement(); break;
    default: break;
    }
}

void OMElementsDialog::ApplyFontToAll()
{
    const OBElement* selected = Selected();
    if (!selected)
        return;
    // Only the name and size are passed on, so each element keeps the rest of its font
    // description. The copy keeps the source independent of the loop, which also writes to the
    // selected element.
    const OBFontSpec font = selected->GetFontSpec();
    for (OBElement& element : mElements.GetElements()) {
        element.GetFontSpec().SetName(font.GetName());
        element.GetFontSpec().SetSize(font.GetSize());
    }
}

// Runs after ListenToMessage has stored the panel. A taken shortcut was refused there, so the
// element still has its previous one to show again.
void OMElementsDialog::CheckShortcut()
{
    const OBElement* element = Selected();
    LControlPane* field = PanelControl(kShortcutID);
    if (!element || !field || !ShortcutTaken(mElements, *element, field->GetDescriptor()))
        return;
    OBUserInteraction::Get().Beep();
    const ElementsDialogQuiet quiet(*this, mHandler);
    field->SetDescriptor(element->GetShortcut());
}

void OMElementsDialog::DeleteSelected()
{
    if (!mTable || mTable->GetSelectedID() < kFirstUserElement)
        return;
    {
        const ElementsDialogQuiet quiet(*this, mHandler);
        // The table stays silent about the removal. ListenToMessage compares the selection with
        // mSelected once Dispatch returns and updates the panel then.
        const StStopBroadcasting silent(*mTable);
        mTable->RemoveID(mTable->GetSelectedID());
        mTable->Refresh();
    }
    FillReturnPopup();
}

void OMElementsDialog::Rename()
{
    OBElement* element = Selected();
    // The built-in elements keep their names, whatever reaches their disabled field.
    if (!element || !mNameField || mSelected < kFirstUserElement)
        return;
    const std::string name = mNameField->GetDescriptor();
    // An unchanged or already used name is ignored without a beep, and the typed text stays in the
    // field.
    if (name == element->GetName() || !IsNameUnique(name))
        return;
    element->SetName(name);
    if (mTable)
        mTable->RefreshID(mSelected);
    FillReturnPopup();
}

void OMElementsDialog::AddElement()
{
    const std::int32_t added = AddNewElement();
    if (mTable) {
        {
            const StStopBroadcasting silent(*mTable);
            // The new element's index becomes its row's ID, which keeps the rule that an ID is an
            // index into mElements.
            mTable->AppendID(added);
        }
        OMSelectIDQuietly(*mTable, added);
        FillReturnPopup();
    }
    // The row was added and selected without messages, so the panel has to be brought up to date
    // by hand. This also moves mSelected to the new element, which a following Rename needs.
    UpdatePanel();
    if (mNameField) {
        LCommander::SwitchTarget(mNameField);
        mNameField->SelectAll();
    }
}

void OMElementsDialog::ChooseFont()
{
    OBElement* element = Selected();
    if (!element)
        return;
    OBFontDesc desc = OBFontDescFromSpec(element->GetFontSpec());
    if (!RunFontDialog(desc, false))
        return;
    // Reached only when the font dialog was accepted. The change stays in the working copy, so
    // cancelling this dialog still discards it.
    element->GetFontSpec() = desc;
    UpdatePanel();
}

void OMElementsDialog::BuildLoadMenu()
{
    mStationery.clear();
    auto* popup = dynamic_cast<LPopupButton*>(FindPaneByID(kLoadID));
    if (!popup)
        return;
    const OBDirectorySpec folderSpec = OBDirectoryFactory::Get().GetStationeryFolder();
    if (folderSpec.Exists()) {
        const OBDirectory folder(folderSpec);
        // Templates kept in category folders are offered too.
        for (auto item = OBDirectoryIterator::Begin(folder, true); item != OBDirectoryIterator::End(folder); ++item)
            if (item->IsFile())
                mStationery.emplace_back(item->GetDirectorySpec(), item->GetName());
    }
    std::vector<std::string> items;
    // File i of mStationery becomes item i + 1, and LoadFromMenu relies on that. Three templates
    // give items 1 to 3, a separator at 4 and the other-file item at 5; with none, the other-file
    // item is item 1.
    for (const OBFileSpec& file : mStationery)
        items.push_back(file.GetName());
    if (!items.empty())
        items.emplace_back(LPopupButton::kSeparator);
    items.push_back(OBGetResString({"Ombrel", kElementsOtherFileString}));
    const ElementsDialogQuiet quiet(*this, mHandler);
    popup->DeleteAllMenuItems();
    popup->AppendMenuItems(items);
}

void OMElementsDialog::LoadFromMenu(std::int32_t item)
{
    // Item 0 is the resting value set at the end of this method and stands for no choice.
    if (item < 1)
        return;
    // With three templates, item 2 loads mStationery[1], while item 5 lies past the list and asks
    // for a file.
    if (static_cast<std::size_t>(item) <= mStationery.size()) {
        LoadTemplate(mStationery[static_cast<std::size_t>(item - 1)]);
    } else {
        OBQuestion question;
        question.mKind = OBQuestion::Kind::ChooseFiles;
        question.mExtensions = {".obx", ".obxt"};
        const OBAnswer answer = OBUserInteraction::Get().Ask(question);
        if (answer.mChoice == OBAnswer::kOK && !answer.mPaths.empty())
            LoadTemplate(OBFileSpec(answer.mPaths.front()));
    }
    // The same item chosen again is heard again.
    if (auto* popup = dynamic_cast<LControlPane*>(FindPaneByID(kLoadID))) {
        const ElementsDialogQuiet quiet(*this, mHandler);
        popup->SetValue(0);
    }
}

void OMElementsDialog::LoadTemplate(const OBFileSpec& file)
{
    std::string reason;
    try {
        LoadFromFile(file);
    } catch (const OBNotAOmbrelFileException&) {
        reason = OBGetResString({"Core", 61});
    } catch (const OBException& error) {
        reason = error.GetMessage();
    }
    if (!reason.empty()) {
        // A failed load leaves the rows, the popups and the panel untouched.
        OBShowOpenFailures({{file.GetName(), reason}});
        return;
    }
    {
        const ElementsDialogQuiet quiet(*this, mHandler);
        FillTable();
        FillReturnPopup();
        FillPaginatePopup();
    }
    // The panel is overwritten, not stored: its controls still hold values from before the load,
    // and StorePanel would write them into a loaded element.
    UpdatePanel();
}

void OMElementsDialog::Commit()
{
    // Deleted elements leave the list only here. The remaining entries may move to lower indexes
    // and no longer match the row IDs, so this must stay the last use of those IDs.
    KeepOnly(RowIDs());
    mDocument->InstallElements(mElements);
    // OK marks the document modified even when no element was changed.
    mDocument->SetModified(true);
}
