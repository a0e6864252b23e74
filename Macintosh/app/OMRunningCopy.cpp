#include "Macintosh/app/OMRunningCopy.h"

#include "Core/Common/base/OBException.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "platform/toolbox/AppleEvents.h"

#include <algorithm>

OSErr OMRunningCopy::HandOver(const std::vector<std::string>& files)
{
    if (files.empty())
        return Send({kCoreEventClass, kAEReopenApplication, {}});
    // The running copy takes a few hundred files a request; a longer list goes over in parts.
    for (std::size_t first = 0; first < files.size(); first += OMOmbrelApp::kMostFilesPerRequest) {
        AppleEvent event{kCoreEventClass, kAEOpenDocuments, {typeText, {}}};
        const std::size_t end = std::min(files.size(), first + OMOmbrelApp::kMostFilesPerRequest);
        for (std::size_t index = first; index < end; ++index)
            event.directObject.data += files[index] + "\n";
        if (const OSErr handed = Send(event); handed != noErr)
            return handed;
    }
    return noErr;
}

OSErr OMRunningCopy::Send(const AppleEvent& event)
{
    AppleEventReply reply;
    try {
        const OSErr sent = AESend(AppleEventServer::AddressFor(OMOmbrelApp::kSignature), event, reply, kLongestWait);
        return sent == noErr ? reply.result : sent;
    } catch (const OBException&) {
        // Without a private folder or a usable address there is no socket, so no copy to hand over to.
        return procNotFound;
    }
}
