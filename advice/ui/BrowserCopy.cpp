/*
 * Keeps the browser to one running copy by means of a reopen event. HandOverToRunning sends it to
 * the address a first copy listens on; Listen opens that address and polls it from a timer,
 * showing the display window when the event arrives.
 */
#include "advice/ui/BrowserCopy.h"

#include "Core/Common/base/OBException.h"
#include "advice/ui/DisplayWindow.h"
#include "platform/toolbox/AppleEvents.h"

#include <chrono>
#include <iostream>

namespace advice {

namespace {

constexpr OSType kBrowser = FourCC("ORVx");
// A live copy answers at once; a busy one within this.
constexpr std::chrono::milliseconds kLongestWait{5000};
constexpr Scheduler::Time kListenInterval{std::chrono::milliseconds(50)};

} // namespace

BrowserCopy::BrowserCopy() = default;

BrowserCopy::~BrowserCopy()
{
    // The timer's callback holds this object and uses mServer, so it must be gone before the
    // members are destroyed.
    if (mTimer)
        Scheduler::Instance().Remove(*mTimer);
}

bool BrowserCopy::HandOverToRunning()
{
    AppleEventReply reply;
    try {
        // Delivery alone is not enough: the reply must also carry noErr, which the listener sets
        // for the reopen event.
        return AESend(AppleEventServer::AddressFor(kBrowser), {kCoreEventClass, kAEReopenApplication, {}}, reply,
                      kLongestWait) == noErr &&
               reply.result == noErr;
    } catch (const OBException&) {
        return false;
    }
}

void BrowserCopy::Listen()
{
    try {
        mServer = std::make_unique<AppleEventServer>(
            AppleEventServer::AddressFor(kBrowser), [](const AppleEvent& event, AppleEventReply& reply) -> AppleEventWork {
                if (event.eventClass != kCoreEventClass || event.eventID != kAEReopenApplication)
                    return {};
                reply.result = noErr;
                return [] { Window::Instance<DisplayWindow>().Show(); };
            });
    } catch (const OBException& exception) {
        // Without a server no timer is started, so the callback below never meets an empty
        // mServer.
        std::cerr << exception.GetMessage() << std::endl;
        return;
    }
    mTimer = Scheduler::Instance().AddTimer(kListenInterval, kListenInterval, [this] { mServer->HandleNextEvent(); });
}

} // namespace advice
