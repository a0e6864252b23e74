// The platform-neutral base of every document: its undo history, locked flag and format lists,
// the list of open documents, and the road to its platform half for everything the platform
// keeps (name, window, modified mark, file, saving, closing).
#pragma once

#include "Core/Common/documents/OBAutoSaveMgr.h"
#include "Core/Common/base/OBCommand.h"
#include "Core/Common/documents/OBDocumentSecurity.h"
#include "Core/Common/files/OBFileSpec.h"
#include "Core/Common/printing/OBPrintSpec.h"
#include "Core/Common/documents/OBRevertCommand.h"
#include "Core/Common/documents/OBSaveAsFormat.h"
#include "Core/Common/base/OBUndoMgr.h"
#include "Core/Common/base/OBWindowState.h"
#include "Core/Common/xml/OBXMLUserData.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class OBIDataStream;
class OBODataStream;
class OBPlatformDocument;
class OBWindow;

class OBDocument : public OBUndoMgr,
                   public OBUndoCmdHandler,
                   public OBRevertibleDocument,
                   public OBAutoSaveMgr::Document {
public:
    OBDocument();
    ~OBDocument() override;
    OBDocument(const OBDocument&) = delete;
    OBDocument& operator=(const OBDocument&) = delete;

    // The open documents, in the order they were initialised.
    static const std::vector<OBDocument*>& GetDocumentList();
    // The application's way to open a file as a document; revert and the recent files use it.
    static void SetFileOpener(OBRevertCommand::Reopen opener);
    // Does nothing until an opener is set.
    static void OpenFile(const OBFileSpec& file);

    virtual void Read(OBIDataStream& stream) = 0;
    virtual void Write(OBODataStream& stream) = 0;
    virtual int GetPageCount() = 0;
    virtual void SetLocked(bool locked) { mSecurity.SetLocked(locked); }
    virtual void Refresh();
    // Writes a new file beside the target and only then puts it in the target's place: a
    // failure throws and leaves the target as it was.
    virtual void WriteToFileSpec(const OBFileSpec& spec);
    // Asks for a file and a format and saves in it; true when something was saved.
    virtual bool RunSaveDialog(const std::vector<OBSaveAsFormat>& formats, const std::string& defaultName,
                               const std::string& title, bool exportFlag);
    // Revert for 7; an empty command for every other number.
    virtual OBCommand MakeCommand(std::int32_t number);
    OBFileSpec GetFileSpec() const override;
    // The base has no formats: it answers the nameless one.
    virtual OBSaveAsFormat FindSaveAsFormat(const std::string& extension);
    virtual std::vector<OBSaveAsFormat> GetExportFormats() { return {}; }
    virtual std::vector<OBSaveAsFormat> GetSaveAsFormats() { return {}; }
    virtual OBSaveAsFormat FindExportFormat(const std::string& extension);
    // The save-as format shown under that name; the nameless one when there is none.
    OBSaveAsFormat FindSaveAsFormatNamed(const std::string& name);

    // Binds the platform half and lists the document.
    void Initialize(OBPlatformDocument* platformDocument);
    OBPlatformDocument* GetPlatformDocument() const { return mPlatformDocument; }

    std::string GetName() const override;
    void SetModified(bool modified);
    bool IsModified() const override;
    void SetTitle(const std::string& title);
    OBWindowState GetWindowState() const;
    void SetWindowState(const OBWindowState& state);
    void Save() override;
    OBWindow* GetWindow() const;
    // The program's when the document has no platform half.
    OBPrintSpec GetPrintSpec() const;
    void Close();
    void PlatformHook7(const std::string& status);
    void PlatformHook8();
    void SaveStarting(const std::string& status) override { PlatformHook7(status); }
    void SaveEnded() override { PlatformHook8(); }
    void CloseWithoutSaving() override { Close(); }

    // Form 1 drops the extension; any other form answers the whole name.
    std::string GetBaseName(int form) const;
    bool IsLocked() const { return mSecurity.IsLocked(); }
    OBDocumentSecurity GetSecurity() const { return mSecurity; }
    void SetSecurity(const OBDocumentSecurity& security) { mSecurity = security; }
    bool UsesDisplayDefaults() const { return mUseDisplayDefaults; }
    void SetUsesDisplayDefaults(bool use) { mUseDisplayDefaults = use; }
    bool IsStationery() const { return mIsStationery; }
    void SetStationery(bool stationery) { mIsStationery = stationery; }
    std::uint32_t GetStreamSize() const { return mStreamSize; }
    void SetStreamSize(std::uint32_t size) { mStreamSize = size; }
    bool HasExportFormats() { return !GetExportFormats().empty(); }

    // Through the platform's save-as dialog, over the document's save-as formats; true when saved. An empty name
    // proposes the document's own.
    bool SaveAs(const std::string& proposedName = {});
    bool Export();
    // Closes without saving and opens the file again; the document is gone afterwards.
    void Revert();
    // Shows the disk-full alert, then throws OBDiskFullException so that the save stops.
    [[noreturn]] void ReportDiskFull();

    // What other programs keep in the document's file, written back unchanged.
    OBXMLUserDataList& GetUserData() { return mUserData; }

    OBUndoVeto* GetUndoVeto() override { return nullptr; }
    OBUndoMgr* GetUndoMgr() override { return this; }

private:
    OBPlatformDocument& Platform() const;
    static OBSaveAsFormat ChosenFormat(const std::vector<OBSaveAsFormat>& formats, const std::string& name,
                                       std::int32_t filterIndex);

    OBPlatformDocument* mPlatformDocument = nullptr;
    OBDocumentSecurity mSecurity;
    bool mIsStationery = false;
    bool mUseDisplayDefaults = true;
    std::uint32_t mStreamSize = 0;
    OBXMLUserDataList mUserData;
};
