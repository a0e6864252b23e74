// Apple events between programs: one event and its reply per connection to a local socket in the
// user's runtime folder. The folder and the socket are the user's alone, and a peer running as
// another user is refused before anything it sent is read.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

using AEEventClass = OSType;
using AEEventID = OSType;
using DescType = OSType;

constexpr AEEventClass kCoreEventClass = FourCC("aevt");
constexpr AEEventID kAEOpenApplication = FourCC("oapp");
constexpr AEEventID kAEOpenDocuments = FourCC("odoc");
constexpr AEEventID kAEPrintDocuments = FourCC("pdoc");
constexpr AEEventID kAEQuitApplication = FourCC("quit");
constexpr AEEventID kAEReopenApplication = FourCC("rapp");
constexpr DescType typeNull = FourCC("null");
constexpr DescType typeText = FourCC("TEXT");
constexpr DescType typeSInt16 = FourCC("shor");
constexpr OSErr errAEEventNotHandled = -1708;
constexpr OSErr errAETimeout = -1712;
// The answer, at once, to an event that finds too much work already waiting.
constexpr OSErr errAEBusy = -1799;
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

// What an event asks done once its answer is on its way; empty when the answer is all of it.
using AppleEventWork = std::function<void()>;

// Answers each event as soon as it has arrived whole, and keeps the work of the events it took
// until the main loop asks for it, one at a time, so that no event is acted on inside a modal loop.
// Connections still sending are few and short-lived: one that has not sent its whole event within a
// few seconds is closed, and a new connection pushes out the oldest when too many are open.
class AppleEventServer {
public:
    // Decides an event's answer as it arrives, inside whatever loop runs then: it must ask the user
    // nothing and change nothing the user sees, and hands back the work to do later.
    using Handler = std::function<AppleEventWork(const AppleEvent&, AppleEventReply&)>;
    // Work of accepted events kept at most; an event beyond it is answered errAEBusy.
    static constexpr std::size_t kMostWaiting = 64;
    // Connections still sending; a new one closes the oldest.
    static constexpr std::size_t kMostSending = 16;
    // How long a connection may take to send its whole event.
    static constexpr std::chrono::milliseconds kLongestDelivery{3000};

    // Where the program with this signature listens: "<runtime folder>/ombrel/<signature>".
    // Throws OBException when the private folder cannot be made or is not private.
    static std::string AddressFor(OSType signature);

    // Listens on the main event loop. Throws OBException when the address is taken by a live
    // listener or the socket cannot be made; a stale socket left by a crash is replaced.
    AppleEventServer(const std::string& address, Handler handler);
    ~AppleEventServer();
    AppleEventServer(const AppleEventServer&) = delete;
    AppleEventServer& operator=(const AppleEventServer&) = delete;

    // Does the work of the oldest accepted event, unless work is already under way (a loop nested
    // in it calls here too); true when it did some.
    bool HandleNextEvent();

private:
    class Listener;
    std::unique_ptr<Listener> mListener;
};

constexpr OSErr procNotFound = -600;

// Sends the event and waits for its reply; blocks, so it is for other programs and threads, never
// the listener's own. A failure to reach the listener answers procNotFound; no reply within
// `timeout` answers errAETimeout. Throws OBException when the address is too long for a socket.
OSErr AESend(const std::string& address, const AppleEvent& event, AppleEventReply& reply,
             std::chrono::milliseconds timeout = std::chrono::milliseconds(60000));
