/*
 * Sends a document's saved file as an attachment by handing its path to a separate mail-composing
 * program. Execute is the entry point: a modified document goes through a question first, an
 * unmodified one straight to SendByEmail. Failures below it travel as OBException and end in
 * Execute as a stop alert. The file on disk is what gets attached, so edits still in memory are
 * sent only if a save precedes the launch.
 */
#include "Macintosh/documents/OMEmailCommandImp.h"

#include "Core/Common/base/OBApplicationLauncher.h"
#include "Core/Common/base/OBCommandNumbers.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/questions/OBDialogFactory.h"
#include "Core/Common/questions/OBDialogType.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "Core/Common/xml/OBXMLStringMgr.h"
#include "Macintosh/documents/OMDefaultMailClient.h"
#include "Macintosh/documents/OMSPDocument.h"

#include <sys/stat.h>

#include <filesystem>

namespace {

constexpr std::int32_t kNotCreated = -1;

bool IsRegularFile(const std::string& path)
{
    struct stat status {};
    // An empty path is refused before stat is called. Because stat follows symbolic links, a link
    // to a file passes, while a folder does not.
    return !path.empty() && ::stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

bool OMEmailCommandImp::IsEnabled() const
{
    // The null test has to come first, since AttachmentPath dereferences mDocument.
    return mDocument != nullptr && IsRegularFile(AttachmentPath()) &&
           OMDefaultMailClient::ClientCode() != OMDefaultMailClient::kNotOffered;
}

bool OMEmailCommandImp::UpdateStatus(OBCommandUIObject& target)
{
    if (mDocument == nullptr) {
        target.SetEnabled(false);
        return false;
    }
    target.SetEnabled(IsEnabled());
    return true;
}

bool OMEmailCommandImp::Execute()
{
    if (mDocument == nullptr)
        return false;
    try {
        if (mDocument->IsModified())
            AskToSaveBeforeSending();
        else
            SendByEmail();
    } catch (const OBException& failure) {
        // The alert is the end of the failure: Execute still returns true, and false is kept for a
        // missing document. A failed launch, for example, shows "Error code -1."
        OBShowAlert(failure.GetMessage(), "Error code " + std::to_string(failure.GetCode()) + ".", 0, OBDialogTypeStop);
    }
    return true;
}

void OMEmailCommandImp::AskToSaveBeforeSending()
{
    switch (OBShowThreeButtonAlert({}, "If you do not save, the last saved version will be sent.",
                                   "Would you like to save this script before sending it?", "Save",
                                   OBGetXMLString("kCancelButton"), OBGetXMLString("kDontSaveButton"))) {
    case OBDialogFactory::kFirstButton:
        mDocument->ObeyCommand(kCmdSave, nullptr);
        // A save that failed has said so; what was asked for is not what would be sent.
        if (!mDocument->IsModified())
            SendByEmail();
        break;
    // The third button sends without saving, so the attachment is the last saved version. Cancel
    // falls to the default and sends nothing.
    case OBDialogFactory::kThirdButton: SendByEmail(); break;
    default: break;
    }
}

void OMEmailCommandImp::SendByEmail()
{
    if (OMDefaultMailClient::ClientCode() == OMDefaultMailClient::kNotOffered)
        return;
    if (!OMDefaultMailClient::HasSender())
        throw OBException(std::string("The e-mail program \"") + OMDefaultMailClient::kSender + "\" is missing.",
                          kFileMissing);
    const std::string path = AttachmentPath();
    // Checked again here because the file can vanish after the command was enabled. A document
    // without a path also ends here, as the empty string is no regular file.
    if (!IsRegularFile(path))
        throw OBException("The file could not be located.", kFileMissing);
    if (!OBApplicationLauncher::Get().LaunchProgram(OMDefaultMailClient::kSender,
                                                    SenderArguments(Subject(mDocument->GetName()), path)))
        throw OBException("The email message could not be created.", kNotCreated);
}

std::string OMEmailCommandImp::AttachmentPath() const
{
    const std::string path = mDocument->GetFileSpec().GetPath();
    if (path.empty())
        return path;
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(path, failure);
    // A path that cannot be made absolute becomes empty, which callers already treat as no file.
    return failure ? std::string() : absolute.string();
}

std::string OMEmailCommandImp::Subject(const std::string& name)
{
    std::string printable;
    // The cast matters where char is signed: the byte 0x8E would otherwise be negative, compare
    // below 0x20 and be dropped as a control character. A tab, 0x09, is dropped. Filtering runs on
    // the single-byte name, before the conversion to UTF-8.
    for (const char c : name)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F)
            printable += c;
    return OBMacRoman::ToUTF8(printable);
}

std::vector<std::string> OMEmailCommandImp::SenderArguments(const std::string& subject, const std::string& path)
{
    return {"--subject", subject, "--attach", path};
}
