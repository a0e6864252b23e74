/*
 * Asks for a file and saves to it, in a loop that goes round again when the choice is refused.
 * AskForFile builds the question from the members and lets the subclass add to it; Accept takes
 * the answer back into the same members, checks it and saves. Because the name and folder are
 * stored before the checks, a refused choice is what the next panel proposes.
 */
#include "Core/Macintosh/questions/OMSaveAsDialogBase.h"

#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/documents/OBDocument.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "Core/Common/documents/OBExportPrompt.h"
#include "Core/Common/files/OBFile.h"
#include "Core/Common/files/OBNameOccupant.h"
#include "Core/Common/documents/OBPlatformDocument.h"
#include "Core/Common/strings/OBStringResourceMgr.h"

#include <filesystem>
#include <system_error>

namespace {

constexpr std::int32_t kCannotReplaceBefore = 89;
constexpr std::int32_t kCannotReplaceAfter = 90;
constexpr std::int32_t kUnusableName = 91;

std::string CoreString(std::int32_t index)
{
    return OBGetResString({"Core", index});
}

// What the file system itself refuses as the name of a file; a colon is an ordinary character here.
bool IsUsableFileName(const std::string& name)
{
    return !name.empty() && name != "." && name != "..";
}

} // namespace

// For a document without a path, parent_path gives an empty folder.
OMSaveAsDialogBase::OMSaveAsDialogBase(OBDocument& document, std::vector<std::string> formatNames,
                                       std::vector<std::string> extensions, std::string title,
                                       const std::string& fileName)
    : OBSaveAsDialog(document, std::move(formatNames), std::move(extensions)),
      mTitle(std::move(title)),
      mFileName(fileName.empty() ? document.GetName() : fileName),
      mFolder(std::filesystem::path(document.GetFileSpec().GetPath()).parent_path().string())
{
}

bool OMSaveAsDialogBase::Run(int option)
{
    for (;;) {
        const OBAnswer answer = AskForFile();
        if (answer.mChoice != OBAnswer::kOK || answer.mPaths.empty())
            return false;
        const Step step = Accept(answer, option);
        // A failed save ends the loop just as a good one does; only a refused name or file brings
        // the panel back.
        if (step != Step::AskAgain)
            return step == Step::Saved;
    }
}

OBAnswer OMSaveAsDialogBase::AskForFile()
{
    OBQuestion question;
    question.mKind = OBQuestion::Kind::SaveAs;
    question.mTitle = mTitle;
    question.mText = mFileName;
    question.mFolder = mFolder;
    ConfigurePanel(question);
    return OBUserInteraction::Get().Ask(question);
}

OMSaveAsDialogBase::Step OMSaveAsDialogBase::Accept(const OBAnswer& answer, int option)
{
    const std::filesystem::path path(answer.mPaths.front());
    mFileSpec = OBFileSpec(path.string());
    mFileName = mFileSpec.GetName();
    mFolder = path.parent_path().string();
    if (!IsUsableFileName(mFileName)) {
        OBShowAlert(CoreString(kUnusableName), {}, 0, OBDialogTypeCaution);
        return Step::AskAgain;
    }
    // Read before either kind of save, since SaveAndReport takes the format from the member; it
    // stays empty when the panel offered no formats.
    mFormatName = GetFileFormat(answer);
    mCheckBoxTicked = answer.mChecked;
    if (!mFormatName.empty())
        OBShowExportPrompt(mFormatName);
    // A new name has nothing to replace, so it skips the checks on an occupant and on write
    // access.
    if (!mFileSpec.Exists())
        return SaveAndReport(option) ? Step::Saved : Step::NotSaved;
    if (const OBNameOccupant there = OBNameOccupant::At(mFileSpec.GetPath()); !there.TakesASave()) {
        OBShowNotReplaceableAlert(mFileName, there);
        return Step::AskAgain;
    }
    // Asked only once the occupant is known to take a save, so the two refusals keep their
    // separate alerts.
    if (!OBFile(mFileSpec).IsWritable()) {
        OBShowAlert(CoreString(kCannotReplaceBefore) + mFileName + CoreString(kCannotReplaceAfter), {}, 0,
                    OBDialogTypeCaution);
        return Step::AskAgain;
    }
    // Never deleted first: the file stays as it was until its replacement is whole.
    const bool saved = IsDocumentsOwnFile(mFileSpec) ? SaveInPlace() : SaveAndReport(option);
    return saved ? Step::Saved : Step::NotSaved;
}

bool OMSaveAsDialogBase::IsDocumentsOwnFile(const OBFileSpec& file) const
{
    const std::string own = mDocument.GetFileSpec().GetPath();
    std::error_code error;
    // Compares the files themselves, not the text of their paths: /a/b.txt and /a/./b.txt are the
    // same file. On an error this overload answers false instead of throwing, and the ordinary
    // save follows.
    return !own.empty() && std::filesystem::equivalent(own, file.GetPath(), error);
}

bool OMSaveAsDialogBase::SaveInPlace()
{
    // Passes the document's own spelling of the path, not the one chosen in the panel; the chosen
    // format and the option play no part here.
    return mDocument.GetPlatformDocument()->SaveAs(mDocument.GetFileSpec());
}

bool OMSaveAsDialogBase::SaveAndReport(int option)
{
    // A document without formats of its own is saved in its one form by its platform half.
    if (FormatNames().empty())
        return mDocument.GetPlatformDocument()->SaveAs(mFileSpec);
    // Save tells of failure by throwing, while the platform half above answers with a bool; the
    // catch turns the first into the second, so Accept has one result to test.
    try {
        Save(mFileSpec, mFormatName, option);
        return true;
    } catch (const std::exception&) {
        OBShowSaveFailure(mDocument.GetName());
    }
    return false;
}

void OMSaveAsDialogBase::Save(const OBFileSpec& file, const std::string& formatName, int option)
{
    mDocument.FindSaveAsFormatNamed(formatName).Save(&mDocument, file, option);
}
