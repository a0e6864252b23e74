// The sheet that edits a script's revision sets and how revisions are shown, on a working copy that the screenplay
// text takes only when the user accepts.
#pragma once

#include "Common/dialogs/OBRevisionsDialog.h"
#include "platform/LSheet.h"

#include <cstdint>
#include <memory>

class LDataBrowser;
class OBSPDocument;
class OMRevisionDataItem;
class OMShownSheet;

class OMRevisionsSheet : public LSheet, public OBRevisionsDialog {
public:
    static constexpr ResIDT kViewID = 3403;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMRevisionsSheet(OBSPDocument& document, LWindow& window);
    ~OMRevisionsSheet() override;

    bool IsOpen() const { return mShown != nullptr; }
    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    OBSPText& GetSPText() override;

private:
    OMRevisionDataItem* SelectedRow() const;
    void FillRows();
    void FillCurrentMenu();
    void ChooseShown(OBRevisionMgr::Shown shown, bool opening);
    void ShowSelected();
    void TakeEdit();
    void AddRevisionRow();
    void DeleteRevisionRow();
    void Accept();
    bool IsOn(PaneIDT paneID);
    void SetOn(PaneIDT paneID, bool on);

    OBSPDocument& mDocument;
    LDataBrowser& mRows;
    OBRevisionMgr::Shown mRevisionsShownChoice = OBRevisionMgr::Shown::Active;
    std::unique_ptr<OMShownSheet> mShown;
};
