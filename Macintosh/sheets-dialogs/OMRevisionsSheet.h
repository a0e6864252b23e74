// The sheet that edits a script's revision sets and how revisions are shown, on a working copy that the screenplay
// text takes only when the user accepts.
#pragma once

#include "Common/dialogs/OBRevisionsDialog.h"
#include "Macintosh/sheets-dialogs/OMListEditingSheet.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPDocument;

class OMRevisionsSheet : public OMListEditingSheet, public OBRevisionsDialog {
public:
    static constexpr ResIDT kViewID = 3403;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMRevisionsSheet(OBSPDocument& document, LWindow& window);
    ~OMRevisionsSheet() override;

protected:
    OBSPText& GetText() override;

private:
    // The rows, filled from the working copy, and the panes that edit the selected one.
    void FillRows();
    void ShowSelected() override;
    void StoreEdit(LDataBrowserItem& row) override;
    bool AddRow() override;
    bool DeleteRow(const LDataBrowserItem& row) override;
    bool IsOn(PaneIDT paneID);
    void SetOn(PaneIDT paneID, bool on);

    // The current set and how revisions are shown, taken by the text on accepting.
    std::vector<std::string> CurrentMenuItems() override;
    std::int32_t CurrentIndex() override;
    void ChooseCurrent(std::int32_t index) override;
    void ChooseShown(OBRevisionMgr::Shown shown, bool opening);
    void ListenToPane(MessageT message) override;
    void Accept();

    OBSPDocument& mDocument;
    OBRevisionMgr::Shown mRevisionsShownChoice = OBRevisionMgr::Shown::Active;
};
