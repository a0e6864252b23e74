// The elements dialog of a script: a table of its elements and three panels (general, font, paragraph) that edit
// the one selected. It works on a copy of the element list, which reaches the script only on OK; elements deleted
// lose their row at once but leave the copy only then, so that every row's identifier stays its element's index.
#pragma once

#include "Common/dialogs/OBElementsDialog.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Macintosh/sheets-dialogs/ElementsPanelHandler.h"
#include "platform/framework/LDialogBox.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class LControlPane;
class LEditText;
class OBSPDocument;
class OMDataIDTable;
class StDialogHandler;

class OMElementsDialog : public LDialogBox, public OBElementsDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("EdeL");
    static constexpr ResIDT kViewID = 1300;
    static constexpr ResIDT kGeneralPanel = 1301;
    static constexpr ResIDT kFontPanel = 1302;
    static constexpr ResIDT kParagraphPanel = 1303;
    static constexpr std::int32_t kFirstUserElement = 7;
    static constexpr std::int32_t kLargestIndent = 648;

    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kNameID = FourCC("NAME");
    static constexpr PaneIDT kDeleteID = FourCC("DELE");
    static constexpr PaneIDT kNewID = FourCC("NEWW");
    static constexpr PaneIDT kLoadID = FourCC("LOAD");
    static constexpr PaneIDT kShortcutID = FourCC("CMDK");
    static constexpr PaneIDT kReturnKeyID = FourCC("RETK");
    static constexpr PaneIDT kNewPageID = FourCC("NEWP");
    static constexpr PaneIDT kPaginateAsID = FourCC("PAGI");
    static constexpr PaneIDT kFontTextID = FourCC("FTXT");
    static constexpr PaneIDT kFontID = FourCC("FONT");
    static constexpr PaneIDT kApplyToAllID = FourCC("APLY");
    static constexpr PaneIDT kAlignmentID = FourCC("ALGN");
    static constexpr PaneIDT kSpaceBeforeID = FourCC("SPCB");
    static constexpr PaneIDT kSpacingID = FourCC("SPAC");
    static constexpr PaneIDT kLeftIndentID = 19;
    static constexpr PaneIDT kRightIndentID = 21;

    explicit OMElementsDialog(LStream& stream);
    ~OMElementsDialog() override;

    // Asks the user to edit the script's elements; on OK they become the script's. Throws OBException when the
    // dialog is missing from the program's layouts.
    static bool Open(OBSPDocument& document);

    void ListenToMessage(MessageT message, void* parameter) override;

protected:
    void FinishCreateSelf() override;

private:
    friend class ElementsPanelHandler;

    void Start(OBSPDocument& document, StDialogHandler& handler);
    void LoadFromDocument();
    void FillTable();
    void UpdatePanel();
    void UpdateButtons();
    void StorePanel();
    void StoreGeneralPanel();
    void StoreParagraphPanel();
    void FillGeneralPanel(const OBElement& element);
    void FillParagraphPanel(const OBElement& element);
    // Keeps the selected element's choice shown.
    void FillReturnPopup();
    void ShowReturnKey(const OBElement& element);
    void FillPaginatePopup();
    void PanelShown();
    void Dispatch(MessageT message);
    void Rename();
    void CheckShortcut();
    void DeleteSelected();
    void AddElement();
    void ApplyFontToAll();
    void ChooseFont();
    void BuildLoadMenu();
    void LoadFromMenu(std::int32_t item);
    void LoadTemplate(const OBFileSpec& file);
    void Commit();
    std::vector<std::int32_t> RowIDs() const;
    // Null when the panel shown lacks it.
    LControlPane* PanelControl(PaneIDT id) const;
    ResIDT ShownPanel() const;
    OBElement* Selected();

    OBSPDocument* mDocument = nullptr;
    StDialogHandler* mHandler = nullptr;
    std::vector<OBFileSpec> mStationery;
    ElementsPanelHandler mPanelHandler{*this};
    bool mOptionDown = false;
    OMDataIDTable* mTable = nullptr;
    LEditText* mNameField = nullptr;
    std::int32_t mSelected = -1;
};
