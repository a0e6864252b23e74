// The bookmarks of a script: lists them, goes to one, renames and deletes them. Renames and deletions reach the
// script only on OK; a deleted bookmark keeps its entry until then, so that every row's ID stays an entry's index.
#pragma once

#include "Common/script-pane/finders/OBParDataFinder.h"
#include "platform/framework/LPane.h"
#include "platform/framework/StDialogHandler.h"

#include <vector>

class LControlPane;
class OMDataIDTable;
class OMSPDocument;

class OMBookmarksDialog {
public:
    static constexpr ResIDT kViewID = 2200;
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kNameFieldID = FourCC("NAME");
    static constexpr PaneIDT kGoToID = FourCC("NEWW");
    static constexpr PaneIDT kDeleteID = FourCC("DELE");
    static constexpr MessageT msg_DoubleClick = FourCC("DCLK");
    static constexpr MessageT msg_DeleteKey = FourCC("DELT");

    // The bookmarks of the document's script as they are now. Throws OBException when the dialog is missing from the
    // program's layouts.
    explicit OMBookmarksDialog(OMSPDocument& document);
    OMBookmarksDialog(const OMBookmarksDialog&) = delete;
    OMBookmarksDialog& operator=(const OMBookmarksDialog&) = delete;

    // Asks the user through the interaction service; true when the dialog ended with OK. OK marks the document
    // modified only when a bookmark was renamed or deleted.
    bool Run();

    OMDataIDTable& GetTable() const { return *mTable; }

private:
    void ListenToMessage(MessageT message);
    void Fill();
    void ShowSelection();
    void GoToSelected();
    void RenameShown();
    void DeleteSelected();
    // True when the script's bookmarks changed.
    bool Commit();

    OMSPDocument& mDocument;
    StDialogHandler mHandler;
    OBParDataFinder mFinder;
    std::vector<OBParDataObject> mCollected;
    OMDataIDTable* mTable = nullptr;
    LControlPane* mNameField = nullptr;
    SInt32 mSelected = -1;
};
