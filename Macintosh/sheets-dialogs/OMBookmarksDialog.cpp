/*
 * Lets the user rename, delete and go to a script's bookmarks, working on entries collected into
 * mFinder. Each row's ID is an index into those entries, so deleting removes only the row and
 * leaves the entries in place until Commit. mSelected remembers whose name the field shows, which
 * may lag behind the table's selection. Renames and deletions reach the script only after the
 * dialog is accepted, and only if the entries differ from mCollected.
 */
#include "Macintosh/sheets-dialogs/OMBookmarksDialog.h"

#include "Common/script-document/OBSPDocument.h"
#include "Common/script-text/OBSPText.h"
#include "Core/Common/base/OBException.h"
#include "Core/Macintosh/controls/OMDataIDTable.h"
#include "Macintosh/documents/OMSPDocument.h"
#include "Macintosh/script-window/OMSPWindow.h"
#include "Macintosh/sheets-dialogs/OMSpeechIDTables.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LControls.h"
#include "platform/framework/LWindow.h"

#include <memory>

namespace {

// A row's text is the name of the entry its ID indexes.
class BookMarksTableHelper : public OMTableHelper {
public:
    explicit BookMarksTableHelper(const OBParDataFinder& finder) : mFinder(finder) {}

    std::string GetText(SInt32 identifier) override
    {
        const std::vector<OBParDataObject>& entries = mFinder.Entries();
        if (identifier < 0 || static_cast<std::size_t>(identifier) >= entries.size())
            return {};
        return entries[static_cast<std::size_t>(identifier)].mName;
    }

private:
    const OBParDataFinder& mFinder;
};

// Order counts: the same bookmarks in another sequence are unequal.
bool SameBookmarks(const std::vector<OBParDataObject>& a, const std::vector<OBParDataObject>& b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].mName != b[i].mName || a[i].mOffset != b[i].mOffset)
            return false;
    }
    return true;
}

} // namespace

OMBookmarksDialog::OMBookmarksDialog(OMSPDocument& document)
    : mDocument(document), mHandler(kViewID, LApplication::GetCurrent())
{
    LWindow& dialog = mHandler.GetDialog();
    mTable = dynamic_cast<OMDataIDTable*>(dialog.FindPaneByID(kTableID));
    mNameField = dynamic_cast<LControlPane*>(dialog.FindPaneByID(kNameFieldID));
    if (mTable == nullptr || mNameField == nullptr)
        throw OBException("The bookmarks dialog lacks one of its panes", -1);
    mTable->AdoptHelper(std::make_unique<BookMarksTableHelper>(mFinder));
    mTable->SetDeleteMessage(msg_DeleteKey);
    Fill();
    mHandler.SetMessageHandler([this](MessageT message, void*) { ListenToMessage(message); });
    LCommander::SwitchTarget(mTable);
}

bool OMBookmarksDialog::Run()
{
    if (!mHandler.Ask())
        return false;
    // The field may hold a name not yet stored in its entry, so it is taken over before Commit
    // compares.
    RenameShown();
    if (Commit())
        mDocument.GetSPDocument()->SetModified(true);
    mDocument.Refresh();
    return true;
}

void OMBookmarksDialog::ListenToMessage(MessageT message)
{
    switch (message) {
    case msg_DoubleClick:
    case kGoToID: GoToSelected(); break;
    case msg_DeleteKey:
    case kDeleteID: DeleteSelected(); break;
    case kNameFieldID: RenameShown(); break;
    default: break;
    }
    // Any message may have changed the selection. The field still holds the previous row's name,
    // so that is stored first; ShowSelection then overwrites both the field and mSelected.
    if (mTable->GetSelectedID() != mSelected) {
        RenameShown();
        ShowSelection();
    }
}

void OMBookmarksDialog::Fill()
{
    const StStopListening quiet(mHandler);
    OMSPWindow* window = mDocument.GetSPWindow();
    // Without a window or text display nothing is collected, and the table is filled from whatever
    // the finder holds.
    if (OBTextDisplay* display = window != nullptr ? window->GetTextDisplay() : nullptr)
        mFinder.Collect(OBParagraphMarkKind::Bookmark, *display);
    // Kept untouched as the state that Commit compares with.
    mCollected = mFinder.Entries();
    OMFillIDTable(*mTable, mFinder.Entries().size());
    if (!mFinder.Entries().empty())
        mTable->SelectID(0);
    ShowSelection();
}

void OMBookmarksDialog::ShowSelection()
{
    const StStopListening quiet(mHandler);
    mSelected = mTable->GetSelectedID();
    const std::vector<OBParDataObject>& entries = mFinder.Entries();
    // With no row selected the field is cleared and the delete button disabled.
    const bool shown = mSelected >= 0 && static_cast<std::size_t>(mSelected) < entries.size();
    mNameField->SetDescriptor(shown ? entries[static_cast<std::size_t>(mSelected)].mName : std::string());
    if (LPane* button = mHandler.GetDialog().FindPaneByID(kDeleteID))
        shown ? button->Enable() : button->Disable();
}

void OMBookmarksDialog::GoToSelected()
{
    const SInt32 selected = mTable->GetSelectedID();
    OMSPWindow* window = mDocument.GetSPWindow();
    OBTextDisplay* display = window != nullptr ? window->GetTextDisplay() : nullptr;
    if (selected < 0 || static_cast<std::size_t>(selected) >= mFinder.Entries().size() || display == nullptr)
        return;
    OBParDataFinder::GoToEntry(mFinder.Entries()[static_cast<std::size_t>(selected)], *display);
}

void OMBookmarksDialog::RenameShown()
{
    if (mSelected < 0 || static_cast<std::size_t>(mSelected) >= mFinder.Entries().size())
        return;
    OBParDataObject& entry = mFinder.Entries()[static_cast<std::size_t>(mSelected)];
    const std::string name = mNameField->GetDescriptor();
    if (name == entry.mName)
        return;
    entry.mName = name;
    // The table asks its helper for the text, which now reads the new name from the entry.
    mTable->RefreshID(mSelected);
}

void OMBookmarksDialog::DeleteSelected()
{
    const SInt32 selected = mTable->GetSelectedID();
    // The entry stays, as erasing it would shift the later ones away from their rows' IDs.
    if (selected >= 0)
        mTable->RemoveID(selected);
}

bool OMBookmarksDialog::Commit()
{
    std::vector<OBParDataObject>& entries = mFinder.Entries();
    // A row of 0 means the ID is no longer in the table. Going backwards keeps the lower indices
    // equal to their IDs: with rows 1 and 2 of four deleted, entry 2 goes first, then 1, leaving 0
    // and 3. Afterwards indices and IDs may no longer match, so this must come last.
    for (std::size_t i = entries.size(); i-- > 0;) {
        if (mTable->FindCellForID(static_cast<SInt32>(i)).row == 0)
            entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(i));
    }
    // A name changed and then changed back counts as no change, so the document is not marked
    // modified.
    if (SameBookmarks(entries, mCollected))
        return false;
    mFinder.WriteBack(*mDocument.GetSPDocument()->GetSPText());
    return true;
}
