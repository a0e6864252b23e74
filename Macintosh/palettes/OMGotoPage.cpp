/*
 * Passes what the inherited Go To logic finds on to the controller, where the window observes it.
 * Lists, kinds and flags are all stored there, and the chosen kind is read back from there, so the
 * page has no state of its own.
 */
#include "Macintosh/palettes/OMGotoPage.h"

#include "Common/dialogs/OBFindReplaceDialog.h"
#include "Macintosh/palettes/OMFindController.h"

// The first Refresh needs the controller reference, which is already set; being called from this
// constructor, it reaches this class's overrides.
OMGotoPage::OMGotoPage(OMFindController& controller) : mController(controller)
{
    mController.SetGoToChangeHandler([this] { Refresh(); });
    Refresh();
    UpdateTextPaneActive();
}

OMGotoPage::~OMGotoPage()
{
    mController.SetGoToChangeHandler({});
}

void OMGotoPage::Notify(const OBNotification& notification)
{
    OBGotoDialog::Notify(notification);
    // An empty text stands for no choice, since the number 0 would mean the first element.
    if (OBFindReplaceDialog::GetActiveSPText() == nullptr)
        mController.Set(OMFindController::kGoToParElement, std::string());
}

void OMGotoPage::SetRevisions(const std::vector<std::string>& names)
{
    mController.SetGoToList(OMFindController::kRevisions, Described(names));
}

void OMGotoPage::SetBookmarks(const std::vector<OBParDataObject>& bookmarks)
{
    mController.SetGoToList(OMFindController::kBookmarks, bookmarks);
}

void OMGotoPage::SetHeaderLabels(const std::vector<OBParDataObject>& labels)
{
    mController.SetGoToList(OMFindController::kLabels, labels);
}

void OMGotoPage::SetScriptNotes(const std::vector<std::string>& names)
{
    mController.SetGoToList(OMFindController::kNotes, Described(names));
}

int OMGotoPage::GetGoToType()
{
    return mController.GetInt(OMFindController::kGoToType);
}

void OMGotoPage::SetGoToTypes(const std::vector<std::string>& types)
{
    mController.SetGoToTypes(types);
}

// The flag decides whether the window's default command runs Go or Next, so it has to follow each
// change of the target.
void OMGotoPage::UpdateDefaultButton()
{
    mController.Set(OMFindController::kGoIsDefault, mController.CanGo());
}

void OMGotoPage::SetTextPaneActive(bool active)
{
    mController.Set(OMFindController::kIsTextPaneActive, active);
}

// Gives plain names the form of the bookmark and label entries, with 0 as the second value, so
// that one controller method takes all four lists.
std::vector<OBParDataObject> OMGotoPage::Described(const std::vector<std::string>& names)
{
    std::vector<OBParDataObject> entries;
    for (const std::string& name : names)
        entries.push_back({name, 0});
    return entries;
}
