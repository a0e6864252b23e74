// The platform half of a script: it owns the screenplay document and the script's window, reads and saves the XML
// and binary forms, and routes the script window's commands to the script's handlers, to the dialogs that other
// parts of the program provide, or to the text document it builds on. A locked script keeps its editing commands
// disabled.
#pragma once

#include "Macintosh/documents/OMSPDocumentDialogs.h"
#include "TxeText/Macintosh/OMTxeDocument.h"
#include "platform/toolbox/Menus.h"

#include <memory>
#include <optional>

class OBFileSpec;
class LSheet;
class LWindow;
class OBSPDocument;
class OBSPText;
class OMPrintPreviewDialog;
class OMSPWindow;

class OMSPDocument : public OMTxeDocument {
public:
    static constexpr SInt16 kWindowViewID = 1000;
    // The menus whose items carry no command of their own.
    static constexpr MenuID kElementsMenu = 143;
    static constexpr MenuID kNoteDefinitionsMenu = 167;
    static constexpr const char* kDocumentBeingSaved = "document is being saved";

    // A new script with a new script's contents. Throws OBException when the window is missing from the program's
    // layouts.
    explicit OMSPDocument(LCommander* superCommander);
    ~OMSPDocument() override;

    // A new untitled script, or the file's, or a new one made from it; null when the file could not be read (the
    // alert was shown and the document closed).
    static OMSPDocument* Make(LCommander* superCommander, const OBFileSpec& file, OpenAs openAs = OpenAs::File);

    OBSPDocument* GetSPDocument() const;
    // Null while the window is not a script window.
    OMSPWindow* GetSPWindow() const;

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    // A change of this script's elements reaches its proxy.
    void Notify(const OBNotification& notification) override;
    // The XML form for a file that holds a script in it, else the binary form of either generation, whatever the
    // file's extension.
    void ReadFile() override;
    // Written in the form the target's extension names; the binary form for any other.
    void WriteSafely(const OBFileSpec& target) override;
    bool IsTemplateFile(const OBFile& file) override;
    // A locked script is created as a file of its own kind.
    int GetFileKind() const override;
    // Both tell the notification centre first that the document is being saved. A script read from the older binary
    // form is saved in the new form beside that file, which stays as it was; when a file of that name is there
    // already, the user is asked where, that name proposed.
    void DoSave() override;
    bool AskSaveAs() override;
    // A script saved as a file of the new form is that file's from then on.
    void AdoptFileSpec(const OBFileSpec& spec) override;
    // Both first store the scene inspector's pending edits.
    void AttemptClose() override;
    bool AttemptQuitSelf(SInt32 saveOption) override;

    // Asks for a folder, as a sheet of the document's window, and hands it to the writer; nothing when cancelled.
    void ChooseXMLExportFolder(const OMSPDocumentDialogs::ExportWriter& writer);
    // Keeps the sheet open on the document's window until the document closes or another sheet takes its place.
    void KeepSheet(std::unique_ptr<LSheet> sheet);
    // Null when no sheet was kept.
    LSheet* GetSheet() const { return mSheet.get(); }
    // The title page dialog, made the first time and brought back afterwards.
    void ShowTitlePage();
    // The title page dialog closed: the next request makes a new one.
    void ReleaseTitlePage();
    // A new preview of the script in place of the one kept before, which closes first; kept until the document goes.
    void ShowPrintPreview();
    // Null when none was opened.
    OMPrintPreviewDialog* GetPrintPreview() const { return mPrintPreview.get(); }
    // Keeps a floating window that works on the script, in place of the one kept before, until it closes or the
    // document goes; it goes before the script's window does.
    void KeepFloatingWindow(std::unique_ptr<LWindow> window);
    // The kept window closed; nothing for another window.
    void ReleaseFloatingWindow(const LWindow* window);
    // Null while none is kept.
    LWindow* GetFloatingWindow() const { return mFloatingWindow.get(); }
    bool HasCurrentTextPanel() const override;
    std::vector<OMElementChoice> ListElementChoices() const override;
    std::vector<OMParDataEntry> ListParagraphData(std::int32_t type) const override;
    // Each element of the text's script, in list order, with whether find looks in it.
    static std::vector<OMElementChoice> ElementChoicesOf(OBSPText& text);

private:
    using Entry = OMSPDocumentDialogs::Entry;

    void SaveInNewFormat();
    // The note being edited in its window goes into the script before it is saved or closed.
    void StoreOpenNote();
    // Building or reading the script is no edit of the user's, and leaves nothing to save.
    void ForgetTextChanges();
    // True when the choice was a synthetic item of a menu the script handles.
    bool ObeyMenuChoice(MenuID menu, UInt16 item, bool& handled);
    bool ObeyScriptCommand(CommandT command);
    bool ObeyLockedPageCommand(CommandT command);
    bool ObeyDocumentCommand(CommandT command, void* parameter);
    void OpenDialog(Entry entry, CommandT command);
    void RunReport(CommandT command);
    void MakeCurrentNoteDefinition(UInt16 item);
    // False when the list has no element at the index.
    bool ChangeElement(std::int32_t index);
    void OpenExport(Entry entry);
    void LaunchCommandString();

    // The state of the commands that a command object carries out, as that object decides it; none for the others.
    std::optional<bool> CommandObjectStatus(CommandT command, bool& usesMark, UInt16& mark, std::string& name);
    // The state of a locked document; none for the commands it leaves to the bases.
    std::optional<bool> LockedStatus(CommandT command);
    std::optional<bool> ScriptStatus(CommandT command);
    // The script's elements, the one at the selection marked.
    void FillElementsMenu();
    bool HasText() const;

    std::shared_ptr<OMSPDocumentDialogs::Dialog> mTitlePage;
    std::unique_ptr<LSheet> mSheet;
    // Read from the older binary form and not saved since.
    bool mInOlderFormat = false;
    std::unique_ptr<OMPrintPreviewDialog> mPrintPreview;
    std::unique_ptr<LWindow> mFloatingWindow;
};
