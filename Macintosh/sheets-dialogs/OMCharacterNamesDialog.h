// The character names window: the writer types the beginning of a name, looks it up in the program's name
// database and may add a found name to the front script's smart type characters. There is at most one; it stays
// open beside the scripts until closed.
#pragma once

#include "Macintosh/sheets-dialogs/OMDialog.h"
#include "platform/framework/URegistrar.h"

#include <string>
#include <vector>

class LEditText;
class OBSPText;
class OMTableView;

using ResIDT = SInt16;

class OMCharacterNamesDialog : public OMDialog {
public:
    static constexpr ClassIDT class_ID = FourCC("CnmE");
    static constexpr ResIDT kViewID = 4300;
    static constexpr PaneIDT kTableID = FourCC("TABL");
    static constexpr PaneIDT kNameFieldID = FourCC("NAME");
    static constexpr PaneIDT kCountID = FourCC("FNUM");
    static constexpr PaneIDT kAddID = FourCC("ADDC");
    static constexpr MessageT msg_LookUp = FourCC("LOOK");
    static constexpr MessageT msg_AddToScript = FourCC("ADDC");
    static constexpr MessageT msg_SelectionChanged = FourCC("SLCT");

    // Brings the open window to the front, or makes and shows one. Throws OBException when the window is missing
    // from the installation.
    static void Open();
    // Null while none is open.
    static OMCharacterNamesDialog* Get() { return sOpen; }

    explicit OMCharacterNamesDialog(LStream& stream);
    ~OMCharacterNamesDialog() override;

    // The names beginning with the typed text; a damaged or missing database throws and keeps the list as it was.
    void LookUp();
    // The selected name, as stored, joins the characters of the front script; nothing without a script in front or
    // a selected row.
    void AddToScript();

    const std::vector<std::string>& GetNames() const { return mNames; }
    OMTableView& GetTable() const { return *mTable; }

    void ListenToMessage(MessageT message, void* parameter) override;
    void Activate() override;
    // Goes after the current event.
    void DoClose() override;

protected:
    void FinishCreateSelf() override;

private:
    void ShowFirstTime();
    void FillTable();
    void UpdateAddButton();
    // Null without a row selected.
    const std::string* SelectedName() const;
    static OBSPText* FrontScriptText();

    OMTableView* mTable = nullptr;
    LEditText* mNameField = nullptr;
    std::vector<std::string> mNames;

    static OMCharacterNamesDialog* sOpen;
};
