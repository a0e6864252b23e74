// The macros sheet of a script window: the script's macros in a table, the shown one's name, text, element and
// following element in fields and pop-ups. It edits a working copy that OK hands to the script and Cancel drops.
#pragma once

#include "Common/script-text/typing/OBMacroObject.h"
#include "platform/framework/LSheet.h"

#include <memory>
#include <string>
#include <vector>

class LEditText;
class LPopupButton;
class OBSPDocument;
class OBSPText;
class OMDataIDTable;
class OMShownSheet;

class OMMacrosSheet : public LSheet {
public:
    static constexpr ResIDT kViewID = 3500;
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kNameID = FourCC("NAME");
    static constexpr PaneIDT kDeleteID = FourCC("DELE");
    static constexpr PaneIDT kTextID = 2;
    static constexpr PaneIDT kElementID = 3;
    static constexpr PaneIDT kTransitionID = 4;
    static constexpr MessageT msg_Selection = FourCC("SLCT");
    static constexpr MessageT msg_ClickDelete = FourCC("DELT");
    // Option-1 to Option-0, then Shift-Option-1 to Shift-Option-0.
    static constexpr std::size_t kKeyedMacros = 20;

    // Shown on the window at once; the document and the window must outlive the sheet.
    OMMacrosSheet(OBSPDocument& document, LWindow& window);
    ~OMMacrosSheet() override;

    // Until OK or Cancel.
    bool IsOpen() const { return mShown != nullptr; }

    void ListenToMessage(MessageT message, void* parameter) override;
    // The application's answer, not that of the windows below the sheet.
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;

    // "Alt+1:   " and the name for the first; empty beyond the working copy.
    std::string RowText(SInt32 index) const;

private:
    OBSPText& GetSPText() const;
    void Setup();
    void FillElementMenu(LPopupButton& popup);
    void FillTable();
    void SelectionChanged();
    void ShowSelected();
    void ShowElement(LPopupButton& popup, const std::string& elementName);
    void StoreFields();
    void StoreName();
    std::string ChosenElement(const LPopupButton& popup);
    void EmptySelected();
    void UpdateDeleteButton();
    void Save();

    OBSPDocument& mDocument;
    std::vector<OBMacroObject> mMacros;
    SInt32 mShownIndex = -1;
    OMDataIDTable* mTable = nullptr;
    LEditText* mNameField = nullptr;
    std::unique_ptr<OMShownSheet> mShown;
};
