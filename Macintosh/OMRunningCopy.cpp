#include "Macintosh/OMRunningCopy.h"

#include "Core/Common/OBException.h"
#include "Macintosh/OMOmbrelApp.h"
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
    std::string address;
    try {
        address = AppleEventServer::AddressFor(OMOmbrelApp::kSignature);
    } catch (const OBException&) {
        // Without a private folder there is no socket, and so no copy to hand over to.
        return procNotFound;
    }
    AppleEventReply reply;
    const OSErr sent = AESend(address, event, reply, kLongestWait);
    return sent == noErr ? reply.result : sent;
}
