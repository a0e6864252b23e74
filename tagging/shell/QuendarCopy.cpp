#include "tagging/shell/QuendarCopy.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LApplication.h"
#include "platform/rbframework/FolderItem.h"
#include "platform/rbframework/RBApplication.h"
#include "platform/rbframework/RBString.h"

#include <chrono>
#include <iostream>

namespace {

// A live copy answers at once; a busy one within this.
constexpr std::chrono::milliseconds kLongestWait{5000};
constexpr Scheduler::Time kListenInterval{std::chrono::milliseconds(50)};

std::vector<FolderItem> HandedFiles(const std::string& lines)
{
    std::vector<FolderItem> files;
    for (const std::string& line : RBString::Split(lines, "\n"))
        if (!line.empty() && line.front() == '/')
            files.emplace_back(line);
    return files;
}

} // namespace

QuendarCopy::QuendarCopy() = default;

QuendarCopy::~QuendarCopy()
{
    if (mTimer)
        Scheduler::Instance().Remove(*mTimer);
}

OSErr QuendarCopy::HandOver(const std::vector<std::string>& files)
{
    AppleEvent event{kCoreEventClass, kAEReopenApplication, {}};
    if (!files.empty()) {
        event = {kCoreEventClass, kAEOpenDocuments, {typeText, {}}};
        for (const std::string& file : files)
            event.directObject.data += file + "\n";
    }
    AppleEventReply reply;
    try {
        const OSErr sent = AESend(AppleEventServer::AddressFor(kSignature), event, reply, kLongestWait);
        return sent == noErr ? reply.result : sent;
    } catch (const OBException&) {
        // Without a private folder or a usable address there is no socket, so no copy to hand over to.
        return procNotFound;
    }
}

void QuendarCopy::Listen(RBApplication& application)
{
    auto answer = [&application](const AppleEvent& event, AppleEventReply& reply) -> AppleEventWork {
        if (event.eventClass != kCoreEventClass)
            return {};
        if (event.eventID == kAEReopenApplication) {
            reply.result = noErr;
            return {};
        }
        if (event.eventID != kAEOpenDocuments || event.directObject.type != typeText)
            return {};
        reply.result = noErr;
        return [&application, files = HandedFiles(event.directObject.data)] { application.OpenDroppedFiles(files); };
    };
    try {
        mServer = std::make_unique<AppleEventServer>(AppleEventServer::AddressFor(kSignature), std::move(answer));
    } catch (const OBException& exception) {
        std::cerr << exception.GetMessage() << std::endl;
        return;
    }
    // A script opened under a modal window would leave the window acting on the script it was opened for.
    mTimer = Scheduler::Instance().AddTimer(kListenInterval, kListenInterval, [this] {
        if (!LApplication::IsModalWindowUp())
            mServer->HandleNextEvent();
    });
}
