/*
 * Looks names up in the name database and hands a chosen one to the front script's smart type
 * characters. A lookup replaces mNames, FillTable rebuilds the rows from it, and the table's
 * helper reads each row's text back out of it, so mNames and the rows must change together. Open
 * makes the window, FinishCreateSelf records it in sOpen, and DoClose ends its life through a
 * timer.
 */
#include "Macintosh/sheets-dialogs/OMCharacterNamesDialog.h"

#include "Common/dialogs/OBNameDatabase.h"
#include "Common/script-document/OBSPDocument.h"
#include "Common/script-pane/OBDisplayMgr.h"
#include "Common/script-text/OBSPText.h"
#include "Common/script-text/typing/OBSmartTypeLists.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Macintosh/controls/OMTableView.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/framework/UReanimator.h"

#include <memory>

OMCharacterNamesDialog* OMCharacterNamesDialog::sOpen = nullptr;

namespace {

// The names in title case, whatever case the database keeps them in.
class CharNamesTableHelper : public OMTableHelper {
public:
    // Keeps a reference to the window, not a copy of its names, so a row's text comes from mNames
    // as it stands at that moment.
    explicit CharNamesTableHelper(const OMCharacterNamesDialog& window) : mWindow(window) {}

    std::string GetText(SInt32 index) override
    {
        const std::vector<std::string>& names = mWindow.GetNames();
        if (index < 0 || static_cast<std::size_t>(index) >= names.size())
            return {};
        // A copy is recased, which leaves mNames as the database gave it; AddToScript passes on
        // that stored form.
        std::string name = names[static_cast<std::size_t>(index)];
        OBStringUtil::ToTitleCase(name.begin(), name.end());
        return name;
    }

private:
    const OMCharacterNamesDialog& mWindow;
};

} // namespace

void OMCharacterNamesDialog::Open()
{
    if (sOpen != nullptr) {
        sOpen->Select();
        return;
    }
    URegistrar::RegisterClass(class_ID, &CreateFromStream<OMCharacterNamesDialog>);
    // FinishCreateSelf sets sOpen while the window is being made. The unique_ptr destroys the
    // window if the cast below fails; after the release, the timer set by DoClose deletes it.
    std::unique_ptr<LWindow> window = UReanimator::CreateWindow(kViewID, LApplication::GetCurrent());
    auto* names = dynamic_cast<OMCharacterNamesDialog*>(window.get());
    if (names == nullptr)
        throw OBException("The character names window is missing from the program's installation", -1);
    window.release();
    names->ShowFirstTime();
}

OMCharacterNamesDialog::OMCharacterNamesDialog(LStream& stream) : OMDialog(stream) {}

OMCharacterNamesDialog::~OMCharacterNamesDialog()
{
    // DoClose has already cleared sOpen, and a new window may have opened before the timer deletes
    // this one, so only this window's own entry is cleared.
    if (sOpen == this)
        sOpen = nullptr;
}

void OMCharacterNamesDialog::FinishCreateSelf()
{
    OMDialog::FinishCreateSelf();
    mTable = dynamic_cast<OMTableView*>(FindPaneByID(kTableID));
    mNameField = dynamic_cast<LEditText*>(FindPaneByID(kNameFieldID));
    if (mTable == nullptr || mNameField == nullptr)
        throw OBException("The character names window lacks one of its panes", -1);
    mTable->AdoptHelper(std::make_unique<CharNamesTableHelper>(*this));
    UReanimator::LinkListenerToBroadcasters(*this, *this, kViewID);
    // Set last, so that a window lacking a pane throws before it is recorded as the open one.
    sOpen = this;
}

// The table's rows can be filled only once every pane of the window has finished.
void OMCharacterNamesDialog::ShowFirstTime()
{
    FillTable();
    Show();
    Select();
    LCommander::SwitchTarget(mNameField);
}

void OMCharacterNamesDialog::ListenToMessage(MessageT message, void* /*parameter*/)
{
    switch (message) {
    case msg_LookUp: LookUp(); break;
    case msg_AddToScript: AddToScript(); break;
    case msg_SelectionChanged: UpdateAddButton(); break;
    case msg_Cancel: AttemptClose(); break;
    default: break;
    }
}

// Another script, or none, may have come to the front since the window was last active.
void OMCharacterNamesDialog::Activate()
{
    OMDialog::Activate();
    UpdateAddButton();
}

void OMCharacterNamesDialog::DoClose()
{
    Hide();
    // Cleared ahead of the deletion, so that Open makes a new window instead of selecting this
    // hidden one.
    if (sOpen == this)
        sOpen = nullptr;
    // The close comes from this window's own button or key, which must finish before the window goes.
    Scheduler::Instance().AddTimer(Scheduler::Time{0}, Scheduler::Time{0}, [this] { delete this; });
}

void OMCharacterNamesDialog::LookUp()
{
    mNames = OBNameDatabase::FindNames(mNameField->GetDescriptor());
    FillTable();
}

void OMCharacterNamesDialog::FillTable()
{
    {
        // Selection messages sent during the rebuild would run UpdateAddButton on a half-filled
        // table; the one call after the block stands in for them.
        const StStopListening quiet(*this);
        mTable->UnselectAllCells();
        mTable->RemoveAllCells();
        mTable->InsertCols(1, 0, false);
        if (!mNames.empty()) {
            mTable->InsertRows(static_cast<UInt32>(mNames.size()), 0, {}, false);
            // Cells count from 1, so {1, 1} shows mNames[0].
            mTable->SelectCell({1, 1});
            mTable->ScrollCellIntoFrame({1, 1});
        }
        mTable->Refresh();
        if (auto* count = dynamic_cast<LControlPane*>(FindPaneByID(kCountID)))
            count->SetDescriptor(std::to_string(mNames.size()));
    }
    UpdateAddButton();
}

// The pointer leads into mNames and holds only until the next lookup replaces the list. Row 0
// means no selection and becomes index -1, which the range check turns into null.
const std::string* OMCharacterNamesDialog::SelectedName() const
{
    const STableCell cell = mTable->GetFirstSelectedCell();
    const SInt32 index = cell.row == 0 ? -1 : mTable->GetHelperIndex(cell);
    if (index < 0 || static_cast<std::size_t>(index) >= mNames.size())
        return nullptr;
    return &mNames[static_cast<std::size_t>(index)];
}

OBSPText* OMCharacterNamesDialog::FrontScriptText()
{
    OBDisplayMgr* displays = OBDisplayMgr::Instance();
    auto* script = dynamic_cast<OBSPDocument*>(displays != nullptr ? displays->GetActiveDocument() : nullptr);
    return script != nullptr ? script->GetSPText() : nullptr;
}

void OMCharacterNamesDialog::UpdateAddButton()
{
    LPane* button = FindPaneByID(kAddID);
    if (button == nullptr)
        return;
    if (SelectedName() != nullptr && FrontScriptText() != nullptr)
        button->Enable();
    else
        button->Disable();
}

void OMCharacterNamesDialog::AddToScript()
{
    const std::string* name = SelectedName();
    OBSPText* text = FrontScriptText();
    if (name == nullptr || text == nullptr)
        return;
    // SetList is given the whole list, so the present characters are read first and the new name
    // goes at their end.
    std::vector<std::string> characters = OBSmartTypeLists::Names(text->Data().Data(), OBSmartTypeLists::kCharacters);
    characters.push_back(*name);
    OBSmartTypeLists::SetList(*text, characters, OBSmartTypeLists::kCharacters);
}
