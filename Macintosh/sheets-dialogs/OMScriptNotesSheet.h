// The sheet that edits a script's script-note definitions on copies, one row each, and chooses the current one;
// the script-note manager takes them only when the user accepts.
#pragma once

#include "Common/dialogs/OBScriptNotesDialog.h"
#include "Macintosh/sheets-dialogs/OMListEditingSheet.h"

#include <cstdint>
#include <string>
#include <vector>

class OBSPDocument;

class OMScriptNotesSheet : public OMListEditingSheet, public OBScriptNotesDialog {
public:
    static constexpr ResIDT kViewID = 3301;
    static constexpr MessageT msg_Accept = 900;
    static constexpr MessageT msg_CancelSheet = 4;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMScriptNotesSheet(OBSPDocument& document, LWindow& window);
    ~OMScriptNotesSheet() override;

    std::int32_t GetCurrentNote() const { return mCurrentNote; }

protected:
    OBScriptNoteMgr& GetScriptNoteMgr() override;

private:
    // The rows hold copies of the definitions, in the order the manager takes them.
    std::vector<OBNoteMarker> RowDefinitions() const;
    void ShowSelected() override;
    void StoreEdit(LDataBrowserItem& row) override;
    bool AddRow() override;
    bool DeleteRow(const LDataBrowserItem& row) override;

    // The current definition is the sheet's own until the user accepts.
    std::vector<std::string> CurrentMenuItems() override;
    std::int32_t CurrentIndex() override;
    void ChooseCurrent(std::int32_t index) override;
    void ListenToPane(MessageT message) override;
    void Accept();

    OBSPDocument& mDocument;
    std::int32_t mCurrentNote = 0;
};
