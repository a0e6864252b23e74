/*
 * Asks for files or a folder and keeps what was chosen for the getters. Both file calls prepare a
 * question and hand it to AskForFiles, which checks the returned paths against the offered kinds
 * before storing them. A cancelled or empty choice returns false and leaves the earlier selection
 * or folder untouched, so callers should look at the result before using a getter. The
 * save-changes question is asked here too, apart from the class.
 */
#include "Core/Macintosh/questions/OMNavFileChooser.h"

#include "Core/Common/files/OBPosixFileSpec.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Core/Macintosh/questions/OMDialogFactory.h"

#include <algorithm>

namespace {

OBQuestion ChooserQuestion(OBQuestion::Kind kind, const std::string& prompt)
{
    OBQuestion question;
    question.mKind = kind;
    question.mMessage = prompt;
    return question;
}

} // namespace

bool OMNavFileChooser::ChooseFiles(const std::vector<std::string>& extensions, bool allowMultiple)
{
    OBQuestion question = ChooserQuestion(OBQuestion::Kind::ChooseFiles, mPrompt);
    question.mExtensions = extensions;
    // The plain extension list becomes a single kind without a name, so both calls share the same
    // check.
    return AskForFiles(question, {{{}, extensions}}, allowMultiple);
}

bool OMNavFileChooser::ChooseFilesOfKinds(const std::vector<OBFileFilter>& kinds, const std::string& folder,
                                          bool allowMultiple)
{
    OBQuestion question = ChooserQuestion(OBQuestion::Kind::ChooseFiles, mPrompt);
    question.mFilters = kinds;
    question.mFolder = folder;
    return AskForFiles(question, kinds, allowMultiple);
}

bool OMNavFileChooser::AskForFiles(OBQuestion& question, const std::vector<OBFileFilter>& kinds, bool allowMultiple)
{
    question.mAllowMultiple = allowMultiple;
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    const auto listed = [&kinds](const std::string& path) {
        return std::any_of(kinds.begin(), kinds.end(), [&path](const OBFileFilter& kind) {
            // A kind without extensions accepts every file, whereas an empty list of kinds accepts
            // none.
            return kind.mExtensions.empty() || OMExtensionListed(path, kind.mExtensions);
        });
    };
    std::vector<OBFileSpec> chosen;
    for (const std::string& path : answer.mPaths)
        // A dialog may let other names through; the kinds decide.
        if (listed(path))
            chosen.emplace_back(path);
    // Tested after filtering: an OK whose paths were all refused counts as nothing chosen.
    if (answer.mChoice != OBAnswer::kOK || chosen.empty())
        return false;
    mSelection = std::move(chosen);
    return true;
}

bool OMNavFileChooser::ChooseFolder(const OBDirectorySpec& start)
{
    OBQuestion question = ChooserQuestion(OBQuestion::Kind::ChooseFolder, mPrompt);
    question.mFolder = start.GetPath();
    const OBAnswer answer = OBUserInteraction::Get().Ask(question);
    if (answer.mChoice != OBAnswer::kOK || answer.mPaths.empty())
        return false;
    // Only the first path is used, as a single folder is asked for.
    mFolder = OBDirectorySpec(std::make_unique<OBPosixDirectorySpec>(answer.mPaths.front()));
    return true;
}

OBFileSpec OMNavFileChooser::GetChosenFile() const
{
    // Before a successful choice this is a default file spec.
    return mSelection.empty() ? OBFileSpec() : mSelection.front();
}

bool OMExtensionListed(const std::string& fileName, const std::vector<std::string>& extensions)
{
    const std::string::size_type slash = fileName.rfind('/');
    // The folder part is dropped first, so a dot in a folder name is not taken for an extension:
    // "/a.b/notes" has none.
    const std::string name = slash == std::string::npos ? fileName : fileName.substr(slash + 1);
    const std::string::size_type dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    // Starts at the last dot and includes it, so "x.tar.gz" gives ".gz".
    const std::string extension = name.substr(dot);
    std::string lower = extension;
    OBStringUtil::ToLower(lower);
    std::string upper = extension;
    OBStringUtil::ToUpper(upper);
    // "Photo.Jpg" is compared as ".jpg" and ".JPG", so either of these in the set matches, but an
    // entry written ".Jpg" matches no file.
    return std::any_of(extensions.begin(), extensions.end(),
                       [&](const std::string& listed) { return listed == lower || listed == upper; });
}

int OMAskSaveChanges(bool closing, const std::string& documentName)
{
    OBQuestion question = ChooserQuestion(OBQuestion::Kind::SaveChanges, {});
    question.mTitle = OMDialogFactory::ProgramTitle();
    question.mText = documentName;
    question.mClosing = closing;
    switch (OBUserInteraction::Get().Ask(question).mChoice) {
    case OBAnswer::kOK: return 1;
    case OBAnswer::kOther: return 3;
    // Any answer other than OK or the third choice is a cancel, so an unclear answer neither saves
    // nor discards.
    default: return 2;
    }
}
