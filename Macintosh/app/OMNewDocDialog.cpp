/*
 * Lets the user pick a stationery file by category and returns its path. The constructor binds the
 * two panes, makes a control for each category folder and selects the first. Messages then drive
 * the dialog through ListenToMessage: a selected category refills the list, a changed row
 * selection refreshes the OK button, and OK records the file in mChosen. Run reads mChosen once
 * the dialog has ended, so the record must be made before OK is passed to the base class.
 */
#include "Macintosh/app/OMNewDocDialog.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBDirectoryFactory.h"
#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/strings/OBOmbrelString.h"
#include "Macintosh/app/OMTemplateComparator.h"
#include "Macintosh/app/OMTemplateControl.h"
#include "Macintosh/app/OMTemplateControlTable.h"
#include "Macintosh/app/OMTemplateDataBrowser.h"
#include "Macintosh/app/OMTemplateDataItem.h"
#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCRef.h"
#include "carbon-wrappers/OMCURL.h"
#include "platform/framework/LWindow.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

constexpr const char* kTemplateIconName = "Template_Document";

template <class Pane>
Pane& NewDocPane(LWindow& dialog, PaneIDT paneID)
{
    // A pane with the right ID but another type counts as missing too, so the constructor either
    // binds both references to usable panes or throws.
    auto* pane = dynamic_cast<Pane*>(dialog.FindPaneByID(paneID));
    if (!pane)
        throw OBException("The New document dialog lacks its pane " + std::to_string(paneID), -1);
    return *pane;
}

// The folder's visible entries of one kind, by name ignoring case; nothing for a folder that cannot be read.
std::vector<std::filesystem::path> StationeryEntries(const std::filesystem::path& folder, bool folders)
{
    std::vector<std::filesystem::path> entries;
    std::error_code error;
    // The error_code forms report trouble without throwing: a folder that cannot be opened, or a
    // step that fails, ends the loop with the entries gathered so far.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        // Kept apart from the loop's error, so that an entry whose kind cannot be read is left out
        // without ending the listing.
        std::error_code kindError;
        const bool isFolder = entry->is_directory(kindError);
        const bool isFile = entry->is_regular_file(kindError);
        if (!name.starts_with('.') && (folders ? isFolder : isFile))
            entries.push_back(entry->path());
    }
    std::sort(entries.begin(), entries.end(), [](const auto& first, const auto& second) {
        return OMTemplateComparator::CompareNames(first.filename().string(), second.filename().string()) < 0;
    });
    return entries;
}

std::string TemplateIconPath()
{
    const CFURLRef url = OMCBundle().CopyResourceURL(kTemplateIconName, "png", "icons");
    return url ? OMCURL(url, false).GetPath() : std::string();
}

} // namespace

OMNewDocDialog::OMNewDocDialog(LCommander* superCommander)
    : StDialogHandler(kViewID, superCommander),
      mControls(NewDocPane<OMTemplateControlTable>(GetDialog(), kControlsID)),
      mBrowser(NewDocPane<OMTemplateDataBrowser>(GetDialog(), kBrowserID))
{
    // Set before FillCategories, whose selection of the first category can already bring in rows.
    mBrowser.AdoptComparator(std::make_unique<OMTemplateComparator>());
    FillCategories();
    UpdateOK();
}

OMNewDocDialog::~OMNewDocDialog() = default;

OBFileSpec OMNewDocDialog::Run()
{
    // Cleared first, so that a cancelled second run does not return the choice of an earlier one.
    mChosen = OBFileSpec();
    if (!Ask() || mChosen.GetPath().empty())
        return {};
    // Reached only after a confirmed choice: cancelling leaves the default template as it was.
    OBAppPrefs::Instance().SetDefaultStationery(mChosen);
    return mChosen;
}

void OMNewDocDialog::ListenToMessage(MessageT message, void* parameter)
{
    switch (message) {
    case kOK:
        // The base class hears of OK only after a template is recorded, so the dialog cannot end
        // by OK with mChosen still empty.
        if (OpenSelectedTemplate())
            StDialogHandler::ListenToMessage(message, parameter);
        break;
    case OMTemplateDataBrowser::msg_Close: StDialogHandler::ListenToMessage(kCancel, parameter); break;
    case OMTemplateControl::msg_Selected: ShowCategory(*static_cast<const OMTemplateControl*>(parameter)); break;
    case kDataBrowserItemSelected:
    case kDataBrowserItemDeselected:
    // Removing rows can take the selection with them, so removal is followed as well.
    case kDataBrowserItemRemoved: UpdateOK(); break;
    default: StDialogHandler::ListenToMessage(message, parameter); break;
    }
}

void OMNewDocDialog::FillCategories()
{
    const OBDirectorySpec stationery = OBDirectoryFactory::Get().GetStationeryFolder();
    if (!stationery.Exists())
        return;
    for (const std::filesystem::path& folder : StationeryEntries(stationery.GetPath(), true)) {
        const std::string name = folder.filename().string();
        OMTemplateControl& control = mControls.AddControl(
            std::make_unique<OMTemplateControl>(name, folder.string(), OMTemplateControl::IconNameFor(name)));
        control.AddListener(this);
    }
    // By now the dialog listens to the controls. Selected earlier, the first category would send
    // its message to nobody and its templates would not be listed.
    if (!mControls.GetControls().empty())
        mControls.GetControls().front()->SetSelected(true);
}

void OMNewDocDialog::ShowCategory(const OMTemplateControl& control)
{
    mBrowser.RemoveAllItems();
    const std::string icon = TemplateIconPath();
    for (const std::filesystem::path& file : StationeryEntries(control.GetFolderPath(), false))
        mBrowser.AddItem(std::make_unique<OMTemplateDataItem>(file.filename().string(), icon));
    UpdateOK();
}

bool OMNewDocDialog::OpenSelectedTemplate()
{
    // No selected row is refused silently, as the OK button is disabled then anyway; a row of
    // another type, or a missing category, brings an alert.
    const LDataBrowserItem* row = mBrowser.GetSelectionAnchor();
    if (!row)
        return false;
    const auto* item = dynamic_cast<const OMTemplateDataItem*>(row);
    const OMTemplateControl* category = mControls.GetSelected();
    if (!item || !category) {
        OBShowAlert(OBOmbrelString(351) + " \"OK\"", {}, 0, OBDialogTypeCaution);
        return false;
    }
    // The row holds just the file's name, so the selected category must be the one listed: folder
    // "/s/Film" and row "Pilot" give "/s/Film/Pilot".
    mChosen = OBFileSpec((std::filesystem::path(category->GetFolderPath()) / item->GetName()).string());
    return true;
}

void OMNewDocDialog::UpdateOK()
{
    // The cast of a null anchor is null as well, so one test covers both an empty selection and a
    // row that is no template.
    const bool chosen = dynamic_cast<const OMTemplateDataItem*>(mBrowser.GetSelectionAnchor()) != nullptr;
    if (LPane* ok = GetDialog().FindPaneByID(kOKButtonID))
        chosen ? ok->Enable() : ok->Disable();
}
