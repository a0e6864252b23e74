/*
 * Edits the macros of a script through one set of fields that serves whichever table row is
 * selected. The constructor copies the macros, fills the table and pop-ups and shows the sheet.
 * mShownIndex says which macro of the copy the fields belong to; when the selection moves, the
 * fields go back to that macro before the next one is shown. Save writes the copy to the script
 * and is reached only through OK.
 */
#include "Macintosh/sheets-dialogs/OMMacrosSheet.h"

#include "Common/elements/OBElement.h"
#include "Common/elements/OBElementList.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Core/Macintosh/base/OMSheetDialogAttachment.h"
#include "Macintosh/sheets-dialogs/MacrosTableHelper.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"

#include <algorithm>

namespace {

// The pop-up's item for no element, and the separator after it.
constexpr SInt32 kNoElementItem = 1;
// Menu items count from 1: none is 1, the separator 2, the first element 3. FillElementMenu must
// append in that order.
constexpr SInt32 kFirstElementItem = 3;

// Save marks the document modified only when this finds a difference. A macro property that is
// added but not compared here would be stored without the document asking to be saved.
bool SameMacro(const OBMacroObject& a, const OBMacroObject& b)
{
    return a.GetName() == b.GetName() && a.GetSecondString() == b.GetSecondString() &&
           a.GetThirdString() == b.GetThirdString() && a.GetFourthString() == b.GetFourthString() &&
           a.GetKey() == b.GetKey() && a.GetAliasText() == b.GetAliasText() &&
           a.GetActivateIn() == b.GetActivateIn() && a.GetAliasFlags() == b.GetAliasFlags();
}

// Takes a number counted from 1: 1 to 9 give their own digit, 10 gives 0, and 11 starts again at
// 1.
char KeyDigit(std::size_t number)
{
    return static_cast<char>('0' + number % 10);
}

} // namespace

OMMacrosSheet::OMMacrosSheet(OBSPDocument& document, LWindow& window) : LSheet(kViewID, window), mDocument(document)
{
    mTable = &GetPane<OMDataIDTable>(kTableID);
    mNameField = &GetPane<LEditText>(kNameID);
    mTable->AddListener(this);
    mTable->AdoptHelper(std::make_unique<MacrosTableHelper>(*this));
    mTable->SetDeleteMessage(kDeleteID);
    Setup();
    mShown = std::make_unique<OMShownSheet>(GetMacWindow(), window);
    LCommander::SwitchTarget(mTable);
}

OMMacrosSheet::~OMMacrosSheet() = default;

OBSPText& OMMacrosSheet::GetSPText() const
{
    return *mDocument.GetSPText();
}

void OMMacrosSheet::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark,
                                      std::string& name)
{
    if (LApplication* application = LApplication::GetCurrent())
        application->FindCommandStatus(command, enabled, usesMark, mark, name);
}

// Index 0 gives Alt+1 and index 9 Alt+0; index 10 passes 11 to KeyDigit and gives Alt+Shift+1, and
// index 19 gives Alt+Shift+0.
std::string OMMacrosSheet::RowText(SInt32 index) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mMacros.size())
        return {};
    const auto number = static_cast<std::size_t>(index);
    return std::string(number < 10 ? "Alt+" : "Alt+Shift+") + KeyDigit(number + 1) + ":   " +
           mMacros[number].GetName();
}

void OMMacrosSheet::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case kNameID: StoreName(); break;
    case msg_OK:
        Save();
        mShown.reset();
        break;
    case msg_Cancel: mShown.reset(); break;
    case kDeleteID: EmptySelected(); break;
    // Goes through the button instead of calling EmptySelected, so the key and the mouse take one
    // path.
    case msg_ClickDelete: GetPane<LControlPane>(kDeleteID).SimulateHotSpotClick(); break;
    case msg_Selection: SelectionChanged(); break;
    default: break;
    }
}

void OMMacrosSheet::Setup()
{
    FillElementMenu(GetPane<LPopupButton>(kElementID));
    FillElementMenu(GetPane<LPopupButton>(kTransitionID));
    FillTable();
    ShowSelected();
}

void OMMacrosSheet::FillElementMenu(LPopupButton& popup)
{
    const StStopBroadcasting quiet(popup);
    popup.DeleteAllMenuItems();
    popup.AppendMenuItem(OBGetXMLString("kNoneStr"));
    popup.AppendMenuItem(LPopupButton::kSeparator);
    for (const OBElement& element : GetSPText().Elements().GetElements())
        popup.AppendMenuItem(element.GetDisplayName());
}

void OMMacrosSheet::FillTable()
{
    // A copy, so edits stay in the sheet until Save. The table's IDs are used as indices into it.
    mMacros = GetSPText().Data().Data().mMacros;
    OMFillIDTable(*mTable, mMacros.size());
    if (!mMacros.empty())
        OMSelectIDQuietly(*mTable, 0);
}

void OMMacrosSheet::SelectionChanged()
{
    // The fields must be stored first: ShowSelected moves mShownIndex and overwrites them, and
    // what was typed for the former row would be lost.
    StoreFields();
    ShowSelected();
}

void OMMacrosSheet::ShowSelected()
{
    // Set before the fields change. Should the name field report its new text, StoreName compares
    // it with the macro now shown, finds them equal and does nothing.
    mShownIndex = mTable->GetSelectedID();
    LControlPane& text = GetPane<LControlPane>(kTextID);
    if (mShownIndex >= 0 && static_cast<std::size_t>(mShownIndex) < mMacros.size()) {
        const OBMacroObject& macro = mMacros[static_cast<std::size_t>(mShownIndex)];
        mNameField->SetDescriptor(macro.GetName());
        text.SetDescriptor(macro.GetSecondString());
        ShowElement(GetPane<LPopupButton>(kElementID), macro.GetThirdString());
        ShowElement(GetPane<LPopupButton>(kTransitionID), macro.GetFourthString());
    } else {
        // With -1, StoreFields and StoreName return at once, so the blanked fields are not written
        // into any macro.
        mShownIndex = -1;
        mNameField->SetDescriptor({});
        text.SetDescriptor({});
    }
    UpdateDeleteButton();
}

// Macros hold an element's name while the menu shows its display name, so the element is looked up
// first and its item then found by text. An empty or unknown name selects the none item.
void OMMacrosSheet::ShowElement(LPopupButton& popup, const std::string& elementName)
{
    SInt32 item = kNoElementItem;
    if (const OBElement* element = GetSPText().Elements().FindByName(elementName)) {
        const std::string shown = element->GetDisplayName();
        for (SInt32 candidate = kFirstElementItem; candidate <= popup.GetMenuItemCount(); ++candidate)
            if (OBStringUtil::EqualNoCase(popup.GetMenuItemText(candidate), shown)) {
                item = candidate;
                break;
            }
    }
    const StStopBroadcasting quiet(popup);
    popup.SetValue(item);
}

void OMMacrosSheet::StoreFields()
{
    if (mShownIndex < 0 || static_cast<std::size_t>(mShownIndex) >= mMacros.size())
        return;
    StoreName();
    OBMacroObject& macro = mMacros[static_cast<std::size_t>(mShownIndex)];
    macro.SetText(GetPane<LControlPane>(kTextID).GetDescriptor());
    macro.SetElement(ChosenElement(GetPane<LPopupButton>(kElementID)));
    macro.SetTransition(ChosenElement(GetPane<LPopupButton>(kTransitionID)));
}

void OMMacrosSheet::StoreName()
{
    if (mShownIndex < 0 || static_cast<std::size_t>(mShownIndex) >= mMacros.size())
        return;
    OBMacroObject& macro = mMacros[static_cast<std::size_t>(mShownIndex)];
    const std::string name = mNameField->GetDescriptor();
    // Runs for every message of the name field; an unchanged name needs no redraw of its row.
    if (name == macro.GetName())
        return;
    macro.SetName(name);
    mTable->RefreshID(mShownIndex);
}

// The way back from ShowElement: turns the menu's display name into the element's own name. The
// none item, or a text that matches no element, gives an empty string.
std::string OMMacrosSheet::ChosenElement(const LPopupButton& popup)
{
    if (popup.GetValue() <= kNoElementItem)
        return {};
    const OBElement* element = GetSPText().Elements().FindByDisplayName(popup.GetMenuItemText(popup.GetValue()));
    return element ? element->GetName() : std::string();
}

void OMMacrosSheet::EmptySelected()
{
    const SInt32 selected = mTable->GetSelectedID();
    if (selected < 0 || static_cast<std::size_t>(selected) >= mMacros.size())
        return;
    // The slot stays, keyed as before; only what it inserts goes.
    OBMacroObject& macro = mMacros[static_cast<std::size_t>(selected)];
    macro.SetName({});
    macro.SetText({});
    macro.SetElement({});
    macro.SetTransition({});
    mShownIndex = selected;
    // Clears the fields too. If they kept the old text, the next StoreFields would write it back
    // into the emptied macro.
    ShowSelected();
    mTable->RefreshID(selected);
}

void OMMacrosSheet::UpdateDeleteButton()
{
    OMEnableWhen(GetPane<LPane>(kDeleteID), mTable->GetSelectedID() >= 0);
}

void OMMacrosSheet::Save()
{
    // The shown macro's text and pop-up choices exist only in the panes until now.
    StoreFields();
    // Keys are dealt out by position, and only to a full set of twenty. Index 0 gets 0111 and
    // index 9 gets 0110; index 10 gets 1111 and index 19 gets 1110. This comes before the
    // comparison below, so a key changed here also marks the document modified.
    if (mMacros.size() == kKeyedMacros)
        for (std::size_t index = 0; index < kKeyedMacros; ++index)
            mMacros[index].SetKey(index < 10 ? std::string("011") + KeyDigit(index + 1)
                                             : std::string("111") + KeyDigit(index - 9));
    std::vector<OBMacroObject>& stored = GetSPText().Data().Data().mMacros;
    // Nothing else would ask for the changed macros to be saved.
    if (!std::equal(stored.begin(), stored.end(), mMacros.begin(), mMacros.end(), SameMacro))
        mDocument.SetModified(true);
    stored = mMacros;
}
