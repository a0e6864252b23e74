/*
 * Carries out the platform-neutral side of a document: it passes name, window, modified mark,
 * saving and closing on to the platform half, and shares one list of documents and one file opener
 * among all documents. Initialize has to run first, because the forwarding methods go through
 * Platform(), which asserts that a half is bound; GetPrintSpec is the one that copes without it.
 * Saving elsewhere takes two roads: SaveAs runs the platform's dialog, while Export asks through
 * RunSaveDialog and hands the answer to a format's Save.
 */
#include "Core/Common/documents/OBDocument.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/questions/OBCommonDialogFactory.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBOmbrelApp.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/documents/OBSaveAsDialog.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"

#include <algorithm>
#include <memory>

namespace {

// A static inside the function is built on first use, whatever order other static objects are
// initialised in. The pointers own nothing: Initialize adds them and the destructor takes them
// out.
std::vector<OBDocument*>& Documents()
{
    static std::vector<OBDocument*> documents;
    return documents;
}

OBRevertCommand::Reopen& Opener()
{
    static OBRevertCommand::Reopen opener;
    return opener;
}

// Lets a search that finds nothing still answer a format object that can be called.
OBSaveAsFormat NullFormat()
{
    return OBSaveAsFormat(std::make_shared<OBNullSaveAsFormat>());
}

} // namespace

OBDocument::OBDocument() = default;

// A document that was never initialised is not in the list, so the search may come back
// empty-handed.
OBDocument::~OBDocument()
{
    auto& documents = Documents();
    if (auto entry = std::find(documents.begin(), documents.end(), this); entry != documents.end())
        documents.erase(entry);
}

// This is the live list, not a copy: a loop that opens or closes documents would have its
// iterators invalidated, so it should walk a copy.
const std::vector<OBDocument*>& OBDocument::GetDocumentList()
{
    return Documents();
}

void OBDocument::SetFileOpener(OBRevertCommand::Reopen opener)
{
    Opener() = std::move(opener);
}

void OBDocument::OpenFile(const OBFileSpec& file)
{
    if (Opener())
        Opener()(file);
}

// Call it once for each document, since every call adds a list entry and the destructor removes
// just one.
void OBDocument::Initialize(OBPlatformDocument* platformDocument)
{
    mPlatformDocument = platformDocument;
    mIsStationery = false;
    // Switches off the header's default of true, which a document that is never initialised keeps.
    mUseDisplayDefaults = false;
    mStreamSize = 0;
    // Every document the running program opens keeps the undo levels of the settings, not only those open when
    // they were chosen.
    if (const OBOmbrelApp* application = OBOmbrelApp::Instance())
        SetLimit(application->GetUndoLevels());
    Documents().push_back(this);
}

OBPlatformDocument& OBDocument::Platform() const
{
    OB_ASSERT(mPlatformDocument != nullptr, "Core/Common/OBDocument");
    return *mPlatformDocument;
}

void OBDocument::Refresh()
{
    Platform().Refresh();
}

void OBDocument::WriteToFileSpec(const OBFileSpec& spec)
{
    OBAtomicFileWriter writer(spec.GetPath());
    OBFile temporary{OBFileSpec(writer.GetTemporaryPath())};
    Platform().WriteContent(temporary);
    // Reached only when WriteContent has returned; an exception leaves the function earlier, so
    // half a document never takes the target's place.
    writer.Commit(OBFileReplace::kExisting);
}

bool OBDocument::RunSaveDialog(const std::vector<OBSaveAsFormat>& formats, const std::string& defaultName,
                               const std::string& title, bool exportFlag)
{
    // Without formats a document can be saved under a new name, but there is nothing to export.
    if (exportFlag && formats.empty())
        return false;
    OBQuestion question;
    question.mKind = OBQuestion::Kind::SaveAs;
    question.mTitle = title;
    question.mText = defaultName.empty() ? GetName() : defaultName;
    // One filter for each format, in the same order, so that the answer's filter index can serve
    // as an index into the formats.
    for (const OBSaveAsFormat& format : formats)
        question.mFilters.push_back({format.GetName(), {"." + format.GetExtension()}});
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    // An OK without a path counts as a cancel too, because front() needs a path to be there.
    if (answer.mChoice != OBAnswer::kOK || answer.mPaths.empty())
        return false;
    const OBFileSpec target(answer.mPaths.front());
    if (formats.empty())
        return Platform().SaveAs(target);
    OBSaveAsFormat format = ChosenFormat(formats, target.GetName(), answer.mFilterIndex);
    // Whatever Save may answer is not looked at: the caller gets true unless Save throws.
    format.Save(this, target, exportFlag ? 1 : 0);
    return true;
}

// The list must not be empty, since the last resort is its first entry; RunSaveDialog has dealt
// with an empty list before it calls this.
OBSaveAsFormat OBDocument::ChosenFormat(const std::vector<OBSaveAsFormat>& formats, const std::string& name,
                                        std::int32_t filterIndex)
{
    // The name's extension picks the format; a name without a known one takes the kind chosen in the panel.
    const std::string extension = OBStringUtil::GetExtension(name);
    const auto named = std::find_if(formats.begin(), formats.end(), [&](const OBSaveAsFormat& format) {
        return OBStringUtil::EqualNoCase(format.GetExtension(), extension);
    });
    if (named != formats.end())
        return *named;
    // The sign is tested before the cast, as -1 would turn into a huge unsigned number. With two
    // formats, index 1 gives the second, while -1 or 2 gives the first.
    const bool listed = filterIndex >= 0 && static_cast<std::size_t>(filterIndex) < formats.size();
    return formats[listed ? static_cast<std::size_t>(filterIndex) : 0];
}

OBCommand OBDocument::MakeCommand(std::int32_t number)
{
    if (number != kCmdRevert)
        return {};
    // The command takes its own copy of the opener, so a later SetFileOpener does not reach it,
    // but it only points at this document.
    return OBCommand(std::make_shared<OBRevertCommand>(*this, Opener()));
}

OBFileSpec OBDocument::GetFileSpec() const
{
    return Platform().GetFileSpec();
}

OBSaveAsFormat OBDocument::FindSaveAsFormat(const std::string& /*extension*/)
{
    return NullFormat();
}

OBSaveAsFormat OBDocument::FindExportFormat(const std::string& /*extension*/)
{
    return NullFormat();
}

OBSaveAsFormat OBDocument::FindSaveAsFormatNamed(const std::string& name)
{
    // Kept in a local because the getter answers by value and the iterator found below points into
    // it. Names must match exactly, case included, and the first of two equal names wins.
    const std::vector<OBSaveAsFormat> formats = GetSaveAsFormats();
    const auto found = std::find_if(formats.begin(), formats.end(),
                                    [&](const OBSaveAsFormat& format) { return format.GetName() == name; });
    return found == formats.end() ? NullFormat() : *found;
}

std::string OBDocument::GetName() const
{
    return Platform().GetName();
}

void OBDocument::SetModified(bool modified)
{
    Platform().SetModified(modified);
}

bool OBDocument::IsModified() const
{
    return Platform().IsModified();
}

void OBDocument::SetTitle(const std::string& title)
{
    Platform().SetTitle(title);
}

OBWindowState OBDocument::GetWindowState() const
{
    return Platform().GetWindowState();
}

void OBDocument::SetWindowState(const OBWindowState& state)
{
    Platform().SetWindowState(state);
}

void OBDocument::Save()
{
    // Goes to SaveCommand, not straight to Save, so a platform half that overrides the command
    // gets its say.
    Platform().SaveCommand();
}

OBWindow* OBDocument::GetWindow() const
{
    return Platform().GetWindow();
}

OBPrintSpec OBDocument::GetPrintSpec() const
{
    // Documents made only to be written, such as an export's, have no platform half.
    if (!mPlatformDocument)
        return OBPrintSpec(OBPrintFactory::Get().NewDefaultPrintSpec());
    return mPlatformDocument->GetPrintSpec();
}

void OBDocument::Close()
{
    // CloseWithoutSaving ends here and by its contract deletes the document, so no member may be
    // touched after this call.
    Platform().Close();
}

void OBDocument::PlatformHook7(const std::string& status)
{
    Platform().PlatformHook7(status);
}

void OBDocument::PlatformHook8()
{
    Platform().PlatformHook8();
}

// For "Letter.txt", form 1 gives "Letter" and form 0 gives "Letter.txt".
std::string OBDocument::GetBaseName(int form) const
{
    const std::string name = GetName();
    return form == 1 ? OBStringUtil::RemoveExtension(name) : name;
}

bool OBDocument::SaveAs(const std::string& proposedName)
{
    std::vector<std::string> names;
    std::vector<std::string> extensions;
    // Filled in one pass so that a name and its extension share a position, which is how the
    // dialog pairs them.
    for (const OBSaveAsFormat& format : GetSaveAsFormats()) {
        names.push_back(format.GetName());
        extensions.push_back(format.GetExtension());
    }
    const std::unique_ptr<OBSaveAsDialog> dialog = OBCommonDialogFactory::Get().CreateSaveAsDialog(
        *this, std::move(names), std::move(extensions), "Save As", proposedName);
    // The dialog hands this option to the format's save; 0 is also what RunSaveDialog passes for a
    // save that is not an export.
    return dialog->Run(0);
}

bool OBDocument::Export()
{
    // The true flag makes an empty format list answer false before the user is asked anything.
    return RunSaveDialog(GetExportFormats(), GetBaseName(1), "Export", true);
}

void OBDocument::Revert()
{
    // The command is held by a temporary here and not by the document, so it can go on to open the
    // file once the document is gone. Nothing may use this object afterwards.
    MakeCommand(kCmdRevert).Execute();
}

void OBDocument::ReportDiskFull()
{
    OBShowDiskFullAlert(GetName());
    throw OBDiskFullException(0);
}
