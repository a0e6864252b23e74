/*
 * Connects the session controller to the real dialogs, alerts, network addresses and run loop, so
 * that the controller itself needs none of them. The methods keep no state here: each creates what
 * it needs or asks a shared instance.
 */
#include "Macintosh/collaboration/OMCollabSurroundings.h"

#include "Common/collaboration/OBCollabFactory.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/questions/OBUserInteraction.h"
#include "Macintosh/collaboration/OMCollabChatDialog.h"
#include "Macintosh/collaboration/OMCollabHostDialog.h"
#include "Macintosh/collaboration/OMCollabJoinSessionDialog.h"
#include "platform/toolbox/NetworkInterfaces.h"
#include "platform/toolbox/RunLoop.h"

#include <chrono>

namespace {

using namespace std::chrono_literals;

// As long as the host waits for a guest's proof of the join code.
constexpr OBClock::Time kHostTimeOut = 10s;

} // namespace

bool OMCollabSurroundings::RunHostDialog(OBNetworkAddress& address, std::string& userName)
{
    // The dialog lives only for this call; results come back through the two references, and the
    // entries it remembers are kept outside it.
    return OMCollabHostDialog().Run(address, userName);
}

bool OMCollabSurroundings::RunJoinDialog(OBNetworkAddress& address, std::string& joinCode, std::string& userName)
{
    return OMCollabJoinSessionDialog().Run(address, joinCode, userName);
}

std::unique_ptr<OBCollabChatDialog> OMCollabSurroundings::CreateChatDialog(OBCollabChatController& chat)
{
    return std::make_unique<OMCollabChatDialog>(chat);
}

std::string OMCollabSurroundings::GetLocalAddressText()
{
    return LocalIPv4Addresses().front();
}

std::string OMCollabSurroundings::GetVersionText()
{
    // Asked of the factory, so that the version has a single source for the whole collaboration.
    return OBCollabFactory::Instance()->GetVersionText();
}

OBAnswer OMCollabSurroundings::Ask(const OBQuestion& question)
{
    return OBUserInteraction::Get().Ask(question);
}

bool OMCollabSurroundings::WaitFor(const std::function<bool()>& done)
{
    // The loop takes a point in time, not a duration: a wait begun at 100 s on the application
    // clock has its deadline at 110 s.
    return RunLoop::Instance().WaitUntil(done, OBClock::Current() + kHostTimeOut);
}
