/*
 * Turns the file name in a link into a resolved path inside one fixed folder and passes that path
 * to another program: documents by an Apple event or a fresh launch, PDF files through the
 * desktop's opener. ShowDocument and ShowPDF both go through LinkedFile first, and only a path it
 * returned is handed over. A failure at either stage ends in a message box, so the caller gets no
 * result to test.
 */
#include "advice/ui/DocumentHandOver.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/documents/OBDocumentAlerts.h"
#include "platform/toolbox/AppleEvents.h"
#include "platform/toolbox/LaunchServices.h"
#include "platform/rbframework/MsgBox.h"
#include "platform/rbframework/RuntimeException.h"

#include <filesystem>
#include <system_error>

namespace advice {

namespace {

constexpr OSType kWordProcessor = FourCC("OBR2");
constexpr const char* kNotShipped = "is not among the advice browser's documents.";
constexpr const char* kNotPDF = "is not a PDF file.";
constexpr const char* kNoPDFOpener =
    "needs a program that opens PDF files, and xdg-open, which finds one, could not be started.";
constexpr const char* kNoWordProcessor = "needs the word processor, which could not be started.";

FolderItem ShippedFolder(const char* name)
{
    return FolderItem::ApplicationFolder().Parent().Child("resources").Child("Orvalis").Child(name);
}

// A line end too: the hand-over lists paths one a line.
bool IsPlainName(std::string_view name)
{
    // The length 3 is spelled out because a view built from the bare literal would end at the NUL
    // and leave it out of the refused characters.
    return !name.empty() && name != "." && name != ".." && name.front() != '-' &&
           name.find_first_of(std::string_view("/\n\0", 3)) == std::string_view::npos;
}

} // namespace

DocumentHandOver::DocumentHandOver()
    : DocumentHandOver(ShippedFolder("Documents"), ShippedFolder("Data"), FolderItem::ApplicationFolder())
{
}

DocumentHandOver::DocumentHandOver(FolderItem documents, FolderItem pdfs, FolderItem programs)
    : mDocuments(std::move(documents)), mPDFs(std::move(pdfs)), mPrograms(std::move(programs))
{
}

std::optional<std::string> DocumentHandOver::LinkedFile(const FolderItem& folder, const std::string& name)
{
    if (!IsPlainName(name))
        return std::nullopt;
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path home = fs::canonical(folder.Path(), error);
    if (error)
        return std::nullopt;
    // Both paths are resolved before they are compared, so a symbolic link is judged by its
    // target: one that leads to /tmp/a has the parent /tmp and is refused. A missing file sets the
    // error, and a subfolder fails the regular-file test.
    const fs::path file = fs::canonical(folder.Child(name).Path(), error);
    if (error || file.parent_path() != home || !fs::is_regular_file(file, error))
        return std::nullopt;
    return file.string();
}

void DocumentHandOver::ShowDocument(const std::string& name) const
{
    const std::optional<std::string> path = LinkedFile(mDocuments, name);
    if (!path)
        Fail(name, kNotShipped);
    else if (!HandToWordProcessor(*path))
        Fail(name, kNoWordProcessor);
}

void DocumentHandOver::ShowPDF(const std::string& name) const
{
    // The size test refuses a bare ".pdf", and the ending is compared case by case, so "A.PDF" is
    // reported as no PDF file.
    const bool isPDF = name.size() > 4 && name.ends_with(".pdf");
    const std::optional<std::string> path = isPDF ? LinkedFile(mPDFs, name) : std::nullopt;
    if (!path)
        Fail(name, isPDF ? kNotShipped : kNotPDF);
    else if (!LSOpenWithDesktop(*path))
        Fail(name, kNoPDFOpener);
}

void DocumentHandOver::Fail(const std::string& name, const char* reason)
{
    MsgBox(kFailure, OBNamedReason(name, reason));
}

bool DocumentHandOver::HandToWordProcessor(const std::string& path) const
{
    const AppleEvent event{kCoreEventClass, kAEOpenDocuments, {typeText, path + "\n"}};
    AppleEventReply reply;
    // Starting from procNotFound makes an exception in the block below count as "no copy is
    // running", which leads to the launch.
    OSErr sent = procNotFound;
    try {
        sent = AESend(AppleEventServer::AddressFor(kWordProcessor), event, reply, kLongestWait);
    } catch (const OBException&) {
        // No private folder or no usable address: no copy can be listening.
    }
    // Only this answer starts a new copy. After any other error, a timeout for instance, a running
    // copy may still take the file, and a launch could open it twice.
    if (sent == procNotFound)
        return LSLaunchDetached(mPrograms.Child("ombrel").Path(), {path});
    return sent == noErr && reply.result == noErr;
}

} // namespace advice
