#include "Core/Macintosh/documents/OMDocument.h"

#include "Core/Common/documents/OBBackupMgr.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBFileIdentity.h"
#include "Core/Common/files/OBFileVersion.h"
#include "Core/Common/files/OBNameOccupant.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/files/OBPosixFile.h"
#include "Core/Common/files/OBPosixPath.h"
#include "Core/Common/printing/OBPrintFactory.h"
#include "Core/Common/strings/OBStringResourceMgr.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Core/Macintosh/base/OMCommandUIObject.h"
#include "Core/Macintosh/questions/OMNavFileChooser.h"
#include "Core/Macintosh/printing/OMPageSetupDialog.h"
#include "Core/Macintosh/printing/OMPrintSpec.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "Core/Macintosh/base/OMWindow.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/UEnvironment.h"

namespace {

bool sStartingUp = false;

constexpr std::int32_t kOpenFailedIndex = 60;
constexpr std::int32_t kNotOurFileIndex = 61;

// Answers of the save-changes question.
constexpr int kAnswerSave = 1;
constexpr int kAnswerCancel = 2;

// The document of the target's branch of the commander chain: the front document.
OMDocument* FrontDocument()
{
    for (LCommander* commander = LCommander::GetTarget(); commander; commander = commander->GetSuperCommander())
        if (auto* document = dynamic_cast<OMDocument*>(commander))
            return document;
    return nullptr;
}

// Clears the pending-question flag of a document that is still open when the handling ends.
class StPendingQuestion {
public:
    explicit StPendingQuestion(bool& pending) : mPending(pending)
    {
        mPending = true;
        LCommander::SetUpdateCommandStatus(true);
    }
    ~StPendingQuestion() { mPending = false; }
    StPendingQuestion(const StPendingQuestion&) = delete;
    StPendingQuestion& operator=(const StPendingQuestion&) = delete;

private:
    bool& mPending;
};

// A new document starts on the paper of the program's default print record.
void InitPageFormat(Printing::PrintRecord& record)
{
    OBPrintFactory* factory = OBPrintFactory::Instance();
    const std::shared_ptr<OBPrintSpecImp> defaultSpec = factory ? factory->NewDefaultPrintSpec() : nullptr;
    if (const auto* spec = dynamic_cast<const OMPrintSpec*>(defaultSpec.get())) {
        record.SetPaper(spec->GetPrintRecord().GetPaper());
        record.SetOrientation(spec->GetPrintRecord().GetOrientation());
    }
}

} // namespace

void OMDocument::SetStartingUp(bool startingUp)
{
    sStartingUp = startingUp;
}

OMDocument::OMDocument(LCommander* superCommander) : LCommander(superCommander), mIsReplaceable(sStartingUp)
{
    InitPageFormat(mPrintRecord);
}

OMDocument::~OMDocument()
{
    // No panel may reach the document while its parts go.
    mProxy->ClearDocument();
}

void OMDocument::SetDocument(std::unique_ptr<OBDocument> document)
{
    mDocument = std::move(document);
}

void OMDocument::SetWindow(std::unique_ptr<OMWindow> window)
{
    mWindow = std::move(window);
    if (LApplication* application = LApplication::GetCurrent(); application && mWindow)
        mWindow->InstallMenuBar(application->GetMenuBar());
}

void OMDocument::CloseReplaceableFrontDocument()
{
    OMDocument* front = FrontDocument();
    if (front && front != this && front->IsReplaceableNow())
        front->Close();
}

void OMDocument::TakePlaceOfStartUpDocument()
{
    LCommander* super = GetSuperCommander();
    if (!super)
        return;
    for (LCommander* commander : super->GetSubCommanders())
        if (auto* document = dynamic_cast<OMDocument*>(commander);
            document && document != this && document->IsReplaceableNow()) {
            document->Close();
            return;
        }
}

bool OMDocument::IsReplaceableNow() const
{
    return mIsReplaceable && !IsModified() && !IsSpecified() && mWindow && mWindow->IsVisible() && !mNavSheetPending;
}

bool OMDocument::Open(const OBFileSpec& file, bool show, OpenAs openAs)
{
    const bool untitled = file.GetImp() == nullptr;
    if (!untitled && !OpenFile(file))
        return false;
    // Only a document that did open, whole, takes the place of the untouched start-up one; it goes before this
    // one is named, so that its name is free again.
    if (openAs != OpenAs::Beside)
        CloseReplaceableFrontDocument();
    if (!untitled)
        UEnvironment::ReturnFreedMemory();
    if (untitled) {
        SetUniqueTitle(kUntitledName);
    } else if (openAs == OpenAs::NewDocument) {
        // Made from the file, it never saves over it, nor saves as a template itself.
        mFile.reset();
        mDocument->SetStationery(false);
        SetUniqueTitle(kUntitledName);
    } else {
        NameAfterFile(file);
        if (mFile)
            HoldFile();
    }
    if (show && mWindow) {
        mWindow->SaveWindowPlacement();
        mWindow->Show();
        LCommander::SwitchTarget(mWindow.get());
    }
    return true;
}

bool OMDocument::OpenFile(const OBFileSpec& file)
{
    std::string explanation;
    try {
        mFile = std::make_shared<OBPosixFile>(file.GetPath());
        OBAtomicFileWriter::RemoveStaleTemporaryFiles(OBPosixPath::ParentPath(OBPosixPath::FinalLinkTarget(file.GetPath())));
        // Taken before reading: a change made while the file is read is a change all the same.
        mReadIdentity = OBFileIdentity::OfPath(file.GetPath());
        ReadFile();
        return true;
    } catch (const OBNotAOmbrelFileException&) {
        explanation = OBGetResString({"Core", kNotOurFileIndex});
    } catch (const OBException& error) {
        explanation = error.GetMessage();
    } catch (const std::exception& error) {
        explanation = error.what();
    }
    // Nothing half read may ever be saved over the file.
    mFile.reset();
    // Files are often opened several at once: the alert says which of them failed.
    OBShowAlert(OBGetResString({"Core", kOpenFailedIndex}), OBNamedReason(file.GetName(), explanation), 0,
                OBDialogTypeStop);
    return false;
}

void OMDocument::NameAfterFile(const OBFileSpec& file)
{
    if (IsTemplateFile(OBFile(file))) {
        // A new document made from stationery must never be saved over the stationery.
        mFile.reset();
        SetUniqueTitle("Untitled " + OBStringUtil::RemoveExtension(file.GetName()));
    } else {
        NoteRecentFile();
        SetTitle(file.GetName());
    }
}

void OMDocument::SetUniqueTitle(const std::string& name)
{
    auto taken = [this](const std::string& title) {
        for (const OBDocument* document : OBDocument::GetDocumentList()) {
            const OBWindow* window = document->GetWindow();
            if (document != mDocument.get() && window && window->GetTitle() == title)
                return true;
        }
        return false;
    };
    SetTitle(OBStringUtil::UniqueName(name, taken));
}

void OMDocument::NoteRecentFile() const
{
    if (OMRecentOpenedMgr* recent = OMRecentOpenedMgr::Get(); recent && mFile)
        recent->AddFile(mFile->GetPath());
}

std::string OMDocument::GetName() const
{
    if (mFile)
        return mFile->GetName();
    return mWindow ? mWindow->GetTitle() : std::string();
}

void OMDocument::SetTitle(const std::string& title)
{
    if (mWindow)
        mWindow->SetTitle(title);
    mProxy->UpdateTitle();
}

void OMDocument::Refresh()
{
    if (mWindow)
        mWindow->Refresh();
}

void OMDocument::SetModified(bool modified)
{
    if (!modified)
        SettleChanges();
    mModified = modified;
    // Each key marks the document changed again: the title is set anew only when the mark changes.
    if (mWindow && IsWindowModified(mWindow->GetMacWindow()) != modified)
        SetWindowModified(mWindow->GetMacWindow(), modified);
    LCommander::SetUpdateCommandStatus(true);
}

OBWindow* OMDocument::GetWindow() const
{
    return mWindow.get();
}

OBWindowState OMDocument::GetWindowState() const
{
    return mWindow ? mWindow->GetWindowState() : OBWindowState();
}

void OMDocument::SetWindowState(const OBWindowState& state)
{
    if (mWindow)
        mWindow->SetWindowState(state);
}

OBFileSpec OMDocument::GetFileSpec() const
{
    return mFile ? OBFileSpec(mFile->GetPath()) : OBFileSpec();
}

// ---- Saving

void OMDocument::Save()
{
    try {
        if (IsSpecified())
            DoSave();
        else
            AskSaveAs();
    } catch (const std::exception&) {
        // Every failure of a save has been shown where it happened.
    }
}

bool OMDocument::AskSaveAs()
{
    return mDocument->SaveAs();
}

void OMDocument::HoldFile()
{
    mNotWritableReason = mFile->Open(true);
    // A save replaces the file whole through a new one beside it: a writable file alone is not enough.
    const std::int32_t reason =
        mNotWritableReason != 0 ? mNotWritableReason : OBAtomicFileWriter::CheckTargetFolder(mFile->GetPath());
    if (reason != 0)
        OBShowOpenedReadOnlyAlert(mFile->GetName(), reason);
}

void OMDocument::DoSave()
{
    switch (DecideSave()) {
    case ChangeOnDisk::kSaveElsewhere: mDocument->SaveAs(); return;
    case ChangeOnDisk::kCancel: return;
    case ChangeOnDisk::kOverwrite: break;
    }
    if (SaveToSpec(OBFileSpec(mFile->GetPath())))
        SetModified(false);
}

OMDocument::ChangeOnDisk OMDocument::DecideSave() const
{
    // A file opened read-only stays so even once it is free: whoever held it may have saved into it since.
    if (mFile->GetDescriptor() < 0) {
        OBShowFileInUseAlert(mFile->GetName(), mNotWritableReason);
        return ChangeOnDisk::kSaveElsewhere;
    }
    // The folder is asked again: it may take the file by now, or no longer.
    switch (OBFileVersion(mReadIdentity).ObstacleAt(mFile->GetPath())) {
    case OBFileVersion::Obstacle::kNone: return ChangeOnDisk::kOverwrite;
    case OBFileVersion::Obstacle::kFolderNotWritable:
        OBShowFileInUseAlert(mFile->GetName(), OBAtomicFileWriter::kFolderNotWritable);
        return ChangeOnDisk::kSaveElsewhere;
    case OBFileVersion::Obstacle::kNotAFile:
    case OBFileVersion::Obstacle::kWrittenSince: break;
    }
    return AskAboutChangeOnDisk(OBNameOccupant::At(mFile->GetPath()));
}

OMDocument::ChangeOnDisk OMDocument::AskAboutChangeOnDisk(const OBNameOccupant& now) const
{
    // Only a file is saved over: anything else is named, and the question offers no overwrite.
    const bool mayOverwrite = now.TakesASave();
    std::string message = OBNamedReason(mFile->GetName(), OBGetXMLString("kChangedOnDisk"));
    if (now.IsLink() || !mayOverwrite)
        message += " " + OBStringUtil::FormatText(OBGetXMLString("kNowStandsAtName"), {now.Description()});
    switch (OBShowThreeButtonAlert(
        {}, OBGetXMLString(mayOverwrite ? "kChangedOnDiskExplanation" : "kCannotSaveOverExplanation"), message,
        OBGetXMLString("kSaveAsButton"), OBGetXMLString("kCancelButton"),
        mayOverwrite ? OBGetXMLString("kOverwriteButton") : std::string())) {
    case OBDialogFactory::kFirstButton: return ChangeOnDisk::kSaveElsewhere;
    case OBDialogFactory::kThirdButton: return mayOverwrite ? ChangeOnDisk::kOverwrite : ChangeOnDisk::kCancel;
    default: return ChangeOnDisk::kCancel;
    }
}

bool OMDocument::SaveAs(const OBFileSpec& target)
{
    const bool saved = SaveToSpec(target);
    if (saved)
        SetModified(false);
    return saved;
}

bool OMDocument::SaveToSpec(const OBFileSpec& target)
{
    if (const OBNameOccupant there = OBNameOccupant::At(target.GetPath()); !there.TakesASave()) {
        OBShowNotReplaceableAlert(target.GetName(), there);
        return mDocument->SaveAs();
    }
    if (!MayReplace(target)) {
        OBShowAlert("Cannot save the file \"" + target.GetName() +
                        "\". The file exists and is marked as read only.\rSave the file with another file name or "
                        "to another location.",
                    {}, 0, OBDialogTypeCaution);
        return mDocument->SaveAs();
    }
    if (!WriteAndReport(target))
        return false;
    AdoptFileSpec(target);
    SetTitle(target.GetName());
    OBBackupMgr::Backup(*mDocument, target.GetName());
    return true;
}

bool OMDocument::MayReplace(const OBFileSpec& target) const
{
    if (!target.Exists())
        return true;
    OBPosixFile trial(target.GetPath());
    const std::int32_t result = trial.Open(true);
    // The document's own file is held by the document itself; one held by another opener is not ours
    // to replace.
    return result == 0 || (result == OBFileImp::kFileInUse && mFile && mFile->GetDescriptor() >= 0 &&
                           mFile->GetPath() == target.GetPath());
}

bool OMDocument::WriteAndReport(const OBFileSpec& target)
{
    const std::optional<OBPosixPath::Owner> owner = OBPosixPath::OwnerOf(target.GetPath());
    try {
        WriteSafely(target);
    } catch (const std::exception&) {
        OBShowSaveFailure(GetName());
        return false;
    }
    if (owner && OBPosixPath::OwnerOf(target.GetPath()) != owner)
        OBShowAlert(OBNamedReason(target.GetName(), "was saved, but its owner and group could not be kept: it now "
                                                    "belongs to you."),
                    {}, 0, OBDialogTypeCaution);
    return true;
}

void OMDocument::WriteSafely(const OBFileSpec& target)
{
    mDocument->WriteToFileSpec(target);
}

void OMDocument::AdoptFileSpec(const OBFileSpec& spec)
{
    mFile = std::make_shared<OBPosixFile>(spec.GetPath());
    // Unheld, the next save asks for another name.
    mNotWritableReason = mFile->Open(true);
    mReadIdentity = mFile->GetDescriptor() >= 0 ? OBFileIdentity::OfDescriptor(mFile->GetDescriptor())
                                                : OBFileIdentity::OfPath(spec.GetPath());
    // Every save that gives the document its file, whichever format wrote it, lists the file.
    NoteRecentFile();
}

// ---- Closing, reverting and quitting

void OMDocument::Close()
{
    mProxy->ClearDocument();
    delete this;
}

void OMDocument::DoClose()
{
    Close();
    OBNotificationCenter::Instance().Post(kActiveDocumentChanged, nullptr);
}

void OMDocument::AttemptClose()
{
    if (IsModified()) {
        if (mWindow)
            mWindow->Activate();
        if (AskSaveChanges(false) == kAnswerCancel)
            return;
    }
    DoClose();
}

int OMDocument::AskSaveChanges(bool quitting)
{
    int answer = kAnswerCancel;
    {
        StPendingQuestion pending(mNavSheetPending);
        answer = OMAskSaveChanges(!quitting, GetName());
    }
    ActOnSaveChanges(answer);
    return kAnswerCancel;
}

void OMDocument::ActOnSaveChanges(int answer)
{
    try {
        if (answer == kAnswerCancel || (answer == kAnswerSave && !SaveBeforeClosing()))
            return;
        DoClose();
    } catch (const std::exception&) {
        // The document stays open; the failure was shown where it happened.
    }
}

bool OMDocument::SaveBeforeClosing()
{
    if (!IsSpecified())
        return AskSaveAs();
    DoSave();
    // A save that failed keeps the changes, and so the document.
    return !IsModified();
}

bool OMDocument::AskConfirmRevert()
{
    bool discard = false;
    {
        StPendingQuestion pending(mNavSheetPending);
        discard = OBShowAlert(OBGetXMLString("kDiscardChangesBefore") + GetName() + OBGetXMLString("kDiscardChangesAfter"), {}, 1,
                              OBDialogTypeCaution, -1, OBGetXMLString("kDiscardButton")) == 0;
    }
    if (discard) {
        try {
            DoRevert();
        } catch (const std::exception&) {
            // The document stays as it was.
        }
    }
    return false;
}

void OMDocument::DoRevert()
{
    mDocument->Revert();
}

int OMDocument::AskSaveChangesModal()
{
    return OMAskSaveChanges(false, GetName());
}

bool OMDocument::AttemptQuitSelf(SInt32 saveOption)
{
    if (IsModified()) {
        if (mWindow)
            mWindow->Activate();
        if (saveOption == kSaveAsk) {
            const int answer = AskSaveChangesModal();
            if (answer == kAnswerCancel || (answer == kAnswerSave && !SaveBeforeClosing()))
                return false;
        } else if (saveOption == kSaveYes && !SaveBeforeClosing()) {
            return false;
        }
    }
    Close();
    return true;
}

// ---- Page setup

void OMDocument::HandlePageSetup()
{
    if (!OMPageSetupDialog::Run(mPrintRecord))
        return;
    OBPrintAreaImp::InvalidateCachedRects();
    PageSetupChanged();
    SetModified(true);
}

// ---- Commands

OBCommand OMDocument::MakeCommand(std::int32_t number)
{
    return number == kCmdSave ? MakeSaveCommand() : OBCommand();
}

bool OMDocument::ObeyCommand(CommandT command, void* parameter)
{
    if (MakeCommand(command).Execute())
        return true;
    switch (command) {
    case cmd_Close: AttemptClose(); return true;
    case kCmdSave:
        if (IsSpecified())
            DoSave();
        else
            AskSaveAs();
        return true;
    case kCmdSaveAs: AskSaveAs(); return true;
    case kCmdRevert: AskConfirmRevert(); return true;
    case kCmdPageSetup: HandlePageSetup(); return true;
    case kCmdSaveCopy: SaveCopyCommand(); return true;
    case kCmdExport: return mDocument->Export();
    case kCmdUndo: mDocument->DoUndo(); return true;
    case kCmdRedo: mDocument->DoRedo(); return true;
    default: return LCommander::ObeyCommand(command, parameter);
    }
}

void OMDocument::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (mNavSheetPending) {
        enabled = command == kCmdAbout || command == kCmdNew || command == kCmdOpen;
        return;
    }
    OBCommandUIObject target(std::make_unique<OMCommandUIObject>(command, enabled, usesMark, mark, name));
    if (mDocument->FindUndoStatus(target) || MakeCommand(command).UpdateStatus(target) ||
        mDocument->MakeCommand(command).UpdateStatus(target))
        return;
    switch (command) {
    case kCmdSave: enabled = IsModified() || !IsSpecified(); return;
    case cmd_Close:
    case kCmdSaveAs:
    case kCmdPageSetup:
    case kCmdSaveCopy: enabled = true; return;
    case kCmdExport: enabled = mDocument->HasExportFormats(); return;
    default: LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    }
}
