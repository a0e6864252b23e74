// The sheet that edits a script's script-note definitions on copies, one row each, and chooses the current one;
// the script-note manager takes them only when the user accepts.
#pragma once

#include "Common/dialogs/OBScriptNotesDialog.h"
#include "platform/LSheet.h"

#include <cstdint>
#include <memory>

class LDataBrowser;
class OBSPDocument;
class OMScriptNoteDataItem;
class OMShownSheet;

class OMScriptNotesSheet : public LSheet, public OBScriptNotesDialog {
public:
    static constexpr ResIDT kViewID = 3301;
    static constexpr MessageT msg_Accept = 900;
    static constexpr MessageT msg_CancelSheet = 4;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMScriptNotesSheet(OBSPDocument& document, LWindow& window);
    ~OMScriptNotesSheet() override;

    bool IsOpen() const { return mShown != nullptr; }
    std::int32_t GetCurrentNote() const { return mCurrentNote; }
    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    OBScriptNoteMgr& GetScriptNoteMgr() override;

private:
    OMScriptNoteDataItem* SelectedRow() const;
    std::vector<OBNoteMarker> RowDefinitions() const;
    void ShowSelected();
    void TakeEdit();
    void FillCurrentMenu();
    void AddNote();
    void DeleteNote();
    void Accept();

    OBSPDocument& mDocument;
    LDataBrowser& mRows;
    std::int32_t mCurrentNote = 0;
    std::unique_ptr<OMShownSheet> mShown;
};
