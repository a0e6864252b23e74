#include "Macintosh/app/OMRunningCopy.h"

#include "Core/Common/base/OBException.h"
#include "Macintosh/app/OMOmbrelApp.h"
#include "platform/AppleEvents.h"

OSErr OMRunningCopy::HandOver(const std::vector<std::string>& files)
{
    AppleEvent event{kCoreEventClass, kAEReopenApplication, {}};
    if (!files.empty()) {
        event.eventID = kAEOpenDocuments;
        event.directObject.type = typeText;
        for (const std::string& file : files)
            event.directObject.data += file + "\n";
    }
    AppleEventReply reply;
    try {
        const OSErr sent = AESend(AppleEventServer::AddressFor(OMOmbrelApp::kSignature), event, reply, kLongestWait);
        return sent == noErr ? reply.result : sent;
    } catch (const OBException&) {
        // Without a private folder or a usable address there is no socket, so no copy to hand over to.
        return procNotFound;
    }
}
