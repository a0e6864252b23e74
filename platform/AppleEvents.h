// Apple events between programs: one event and its reply per connection to a local socket in the
// user's runtime folder. The folder and the socket are the user's alone, and a peer running as
// another user is refused before anything it sent is read.
#pragma once

#include "platform/MacTypes.h"

#include <functional>
#include <memory>
#include <string>

using AEEventClass = OSType;
using AEEventID = OSType;
using DescType = OSType;

constexpr AEEventClass kCoreEventClass = FourCC("aevt");
constexpr AEEventID kAEOpenApplication = FourCC("oapp");
constexpr AEEventID kAEOpenDocuments = FourCC("odoc");
constexpr AEEventID kAEQuitApplication = FourCC("quit");
constexpr AEEventID kAEReopenApplication = FourCC("rapp");
constexpr DescType typeNull = FourCC("null");
constexpr DescType typeText = FourCC("TEXT");
constexpr DescType typeSInt16 = FourCC("shor");
constexpr OSErr errAEEventNotHandled = -1708;
// The save option of a quit that lets each modified document ask.
constexpr SInt32 kAEAsk = static_cast<SInt32>(FourCC("ask "));

// The direct object travels as its type and its bytes; a list of files is their paths, one a line.
struct AppleEventDesc {
    DescType type = typeNull;
    std::string data;
};

struct AppleEvent {
    AEEventClass eventClass = 0;
    AEEventID eventID = 0;
    AppleEventDesc directObject;
};

struct AppleEventReply {
    OSErr result = errAEEventNotHandled;
    AppleEventDesc directObject;
};

class AppleEventServer {
public:
    using Handler = std::function<void(const AppleEvent&, AppleEventReply&)>;

    // Where the program with this signature listens: "<runtime folder>/ombrel/<signature>".
    // Throws OBException when the private folder cannot be made or is not private.
    static std::string AddressFor(OSType signature);

    // Listens on the main event loop. Throws OBException when the address is taken by a live
    // listener or the socket cannot be made; a stale socket left by a crash is replaced.
    AppleEventServer(const std::string& address, Handler handler);
    ~AppleEventServer();
    AppleEventServer(const AppleEventServer&) = delete;
    AppleEventServer& operator=(const AppleEventServer&) = delete;

private:
    class Listener;
    std::unique_ptr<Listener> mListener;
};

// Sends the event and waits for its reply; blocks, so it is for other programs and threads, never
// the listener's own. A failure to reach the listener answers procNotFound.
OSErr AESend(const std::string& address, const AppleEvent& event, AppleEventReply& reply);

constexpr OSErr procNotFound = -600;
