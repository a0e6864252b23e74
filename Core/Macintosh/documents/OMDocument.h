// The platform half of every document: a commander that owns the platform-neutral document
// and its one window, holds the document's file open while the document is open, names untitled
// documents, saves safely, runs page setup over the document's print record, and closes, reverts and quits with the
// save-changes question.
// Documents live on the heap: closing one deletes it.
#pragma once

#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/files/OBFileIdentity.h"
#include "Core/Macintosh/documents/OMDocumentProxyObject.h"
#include "Core/Macintosh/documents/OMParDataEntry.h"
#include "Core/Macintosh/documents/OMElementChoice.h"
#include "Core/Macintosh/printing/OMPrintRecord.h"
#include "platform/framework/LCommander.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OBFile;
class OBNameOccupant;
class OBPosixFile;
class OMWindow;

class OMDocument : public LCommander, public OBPlatformDocument {
public:
    // The save options of a quit.
    static constexpr SInt32 kSaveYes = FourCC("yes ");
    static constexpr SInt32 kSaveAsk = FourCC("ask ");
    static constexpr SInt32 kSaveNo = FourCC("no  ");
    static constexpr const char* kUntitledName = "Untitled Document";
    static constexpr const char* kActiveDocumentChanged = "Active Document Changed";

    // While the application starts up, documents made are replaced by the next one made, as
    // long as they stay untouched and without a file.
    static void SetStartingUp(bool startingUp);

    explicit OMDocument(LCommander* superCommander);
    ~OMDocument() override;

    OBDocument* GetDocument() const { return mDocument.get(); }
    OMWindow* GetOMWindow() const { return mWindow.get(); }

    // How a file read becomes the document: as that file, or as a new untitled document made from it. Beside makes
    // an untitled document that leaves the untouched start-up one in place until TakePlaceOfStartUpDocument.
    enum class OpenAs { File, NewDocument, Beside };

    // The second half of construction, once the document and its window exist: an empty spec
    // makes an untitled document. False when the file could not be read: the alert has been
    // shown, the document keeps no file, and the caller closes it.
    bool Open(const OBFileSpec& file, bool show, OpenAs openAs = OpenAs::File);

    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    bool AttemptQuit(SInt32 saveOption) override { return AttemptQuitSelf(saveOption); }
    // True when the document closed.
    virtual bool AttemptQuitSelf(SInt32 saveOption);
    bool IsSpecified() const { return mFile != nullptr; }
    // True when saved under the name the user chose.
    virtual bool AskSaveAs();
    // Closes at once, or after the save-changes question when modified.
    virtual void AttemptClose();
    // Asks whether to discard the changes; discarding reverts. Always false.
    virtual bool AskConfirmRevert();
    // Asks whether to save and acts on the answer; always 2, as the close waits for the answer.
    virtual int AskSaveChanges(bool quitting);
    virtual void DoSave();
    virtual void DoRevert();
    // Asks for the paper and orientation; accepted, they go into the print record and the document lays itself
    // out again. Cancelled, nothing changes.
    void HandlePageSetup();
    // Closes without a question.
    void DoClose();
    bool IsNavSheetPending() const { return mNavSheetPending; }
    // Save for 5 from the concrete document; an empty command otherwise.
    OBCommand MakeCommand(std::int32_t number);

    void Refresh() override;
    void SetModified(bool modified) override;
    bool IsModified() const override { return mModified; }
    // A document others now share is no longer the untouched start-up one that a new document takes the place of.
    void KeepInPlace() { mIsReplaceable = false; }
    // Closes the untouched start-up document that this one, opened Beside, left in place.
    void TakePlaceOfStartUpDocument();
    std::string GetName() const override;
    void SetTitle(const std::string& title) override;
    // The name, followed by " 2", " 3" … while another document's window has that title.
    void SetUniqueTitle(const std::string& name);
    void Save() override;
    OBWindow* GetWindow() const override;
    OBPrintSpec GetPrintSpec() const override { return mPrintRecord.GetPrintSpec(); }
    OBWindowState GetWindowState() const override;
    void SetWindowState(const OBWindowState& state) override;
    bool SaveAs(const OBFileSpec& target) override;
    void WriteCopy(const OBFileSpec& target) override { WriteSafely(target); }
    void AdoptFileSpec(const OBFileSpec& spec) override;
    OBFileSpec GetFileSpec() const override;
    void Close() override;

    // Writes into a new file beside the target, then puts it in the target's place; throws, and
    // leaves the target as it was, when any step fails.
    virtual void WriteSafely(const OBFileSpec& target);
    // Before the document counts as unchanged: changes told late are told now, or told after a save they would
    // mark it changed.
    virtual void SettleChanges() {}
    virtual int GetFileKind() const = 0;
    // 1 save, 2 cancel, 3 do not save.
    virtual int AskSaveChangesModal();
    virtual void SaveCopyCommand() { AskSaveAs(); }
    // Reads the document's file into the document; throws when it cannot.
    virtual void ReadFile() {}
    virtual OBCommand MakeSaveCommand() = 0;
    virtual bool IsTemplateFile(const OBFile& /*file*/) { return false; }
    // After the print record took a new page setup.
    virtual void PageSetupChanged() {}
    // What panels see of the document; it lives as long as the document.
    OMDocumentProxyObject& GetProxy() { return *mProxy; }
    // Whether the window shows a text panel that find and the other panels can work in.
    virtual bool HasCurrentTextPanel() const { return false; }
    // The elements a script's find may look in; none for other documents or without a text panel.
    virtual std::vector<OMElementChoice> ListElementChoices() const { return {}; }
    // A script's paragraphs carrying the mark of the type (0 scene number, 1 label, 2 bookmark, 3 scene summary),
    // in text order, as its window's text pane shows them; none for other documents or without a text pane.
    virtual std::vector<OMParDataEntry> ListParagraphData(std::int32_t /*type*/) const { return {}; }

protected:
    // The concrete document binds its parts right after this object is made.
    void SetDocument(std::unique_ptr<OBDocument> document);
    void SetWindow(std::unique_ptr<OMWindow> window);
    // Null while the document has no file.
    const OBPosixFile* GetFile() const { return mFile.get(); }

private:
    bool OpenFile(const OBFileSpec& file);
    void NameAfterFile(const OBFileSpec& file);
    // Takes the file for writing, or says why the document has it read-only.
    void HoldFile();
    enum class ChangeOnDisk { kOverwrite, kSaveElsewhere, kCancel };
    // Whether the file may be saved over where it is; tells the user, or asks, when it may not be.
    ChangeOnDisk DecideSave() const;
    // Asks the user what to do when the file is no longer the one read or last saved, and says what now
    // stands at its name where that is not a file or is reached through a link.
    ChangeOnDisk AskAboutChangeOnDisk(const OBNameOccupant& now) const;
    bool SaveToSpec(const OBFileSpec& target);
    // False for a file that is read-only or held open by another opener.
    bool MayReplace(const OBFileSpec& target) const;
    bool WriteAndReport(const OBFileSpec& target);
    void CloseReplaceableFrontDocument();
    // Untouched since the start, shown and asking nothing: a new document may take its place.
    bool IsReplaceableNow() const;
    void ActOnSaveChanges(int answer);
    bool SaveBeforeClosing();
    void NoteRecentFile() const;

    std::unique_ptr<OMDocumentProxyObject> mProxy = std::make_unique<OMDocumentProxyObject>(*this);
    std::unique_ptr<OMWindow> mWindow;
    std::unique_ptr<OBDocument> mDocument;
    OMPrintRecord mPrintRecord;
    std::shared_ptr<OBPosixFile> mFile;
    // The file as read or last saved, to tell whether someone wrote it since.
    std::optional<OBFileIdentity> mReadIdentity;
    // Why the file could not be taken for writing; 0 while it is held.
    std::int32_t mNotWritableReason = 0;
    bool mNavSheetPending = false;
    bool mModified = false;
    bool mIsReplaceable;
};
