/*
 * Implements a network socket on a TCP endpoint driven by the main loop. Open makes a fresh
 * endpoint and registers this object as its listener; a send and receive task is added once a
 * connection is up, and endpoint events then drive it. mOpen says whether the endpoint is in use,
 * and may be false while the endpoint still exists. Connect waits on the loop, so events arrive
 * while it is still running.
 */
#include "Macintosh/collaboration/OMNetworkSocket.h"

#include "Common/collaboration/OBNetworkSocket.h"
#include "Core/Common/base/OBClock.h"
#include "Core/Common/base/OBThreadSync.h"
#include "platform/toolbox/RunLoop.h"

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

constexpr OBClock::Time kConnectTimeOut = 5s;

TCPEndpoint::Address EndpointAddress(const OBNetworkAddress& address)
{
    // The port is cut to 16 bits, so it must already lie within 0 to 65535; 65536 would turn into
    // 0.
    return {address.mHost, static_cast<std::uint16_t>(address.mPort)};
}

OBNetworkAddress NetworkAddress(const TCPEndpoint::Address& address)
{
    return {address.host, address.port};
}

OBNetworkFailure FailureOf(TCPEndpoint::Failure failure)
{
    using Failure = TCPEndpoint::Failure;
    switch (failure) {
    case Failure::None:
        return OBNetworkFailure::kNone;
    case Failure::AddressInUse:
        return OBNetworkFailure::kAddressInUse;
    case Failure::AddressNotLocal:
        return OBNetworkFailure::kAddressNotLocal;
    case Failure::PortReserved:
        return OBNetworkFailure::kPortReserved;
    case Failure::Refused:
        return OBNetworkFailure::kRefused;
    case Failure::HostNotFound:
        return OBNetworkFailure::kHostNotFound;
    case Failure::Unreachable:
        return OBNetworkFailure::kUnreachable;
    case Failure::Other:
        break;
    }
    // Reached for Other, and for a value that none of the cases names.
    return OBNetworkFailure::kOther;
}

} // namespace

OMNetworkSocket::OMNetworkSocket(OBNetworkSocket& owner, EndpointMaker makeEndpoint)
    : OBNetworkSocketImp(owner), mMakeEndpoint(std::move(makeEndpoint))
{
}

OMNetworkSocket::~OMNetworkSocket()
{
    Disconnect();
}

// The endpoint and the task stay until the socket goes or connects again: this may run inside their own calls.
void OMNetworkSocket::Disconnect()
{
    // Cleared before anything else, so a second or nested call returns at once.
    if (!std::exchange(mOpen, false))
        return;
    // Removed before closing, so that the endpoint does not call back into a socket that is going
    // away.
    mEndpoint->SetListener(nullptr);
    if (mTask && IsConnected())
        mTask->Flush();
    mEndpoint->Close();
}

OBNetworkAddress OMNetworkSocket::GetRemoteAddress() const
{
    // A closed socket may have no endpoint at all, so mOpen is tested first.
    return mOpen ? NetworkAddress(mEndpoint->GetRemoteAddress()) : OBNetworkAddress{};
}

OBNetworkAddress OMNetworkSocket::GetLocalAddress() const
{
    if (!mOpen)
        return {};
    return NetworkAddress(mEndpoint->GetLocalAddress());
}

bool OMNetworkSocket::Accept(OBNetworkSocketImp& other)
{
    auto* into = dynamic_cast<OMNetworkSocket*>(&other);
    // Only a listening socket can accept, and the receiving one must be unused, since Open would
    // replace its endpoint.
    if (!IsListening() || !into || into->mOpen)
        return false;
    into->Open();
    if (!mEndpoint->Accept(*into->mEndpoint)) {
        into->Forget(OBNetworkFailure::kOther);
        return false;
    }
    // The accepted side gets its task here, ready for the first bytes.
    into->StartTask();
    return true;
}

bool OMNetworkSocket::Connect(const OBNetworkAddress& address)
{
    // Connecting again drops an earlier connection, whereas Listen refuses while the socket is
    // open.
    Disconnect();
    Open();
    mEndpoint->Connect(EndpointAddress(address));
    const bool answered = RunLoop::Instance().WaitUntil(
        [this] { return mEndpoint->GetState() != TCPEndpoint::State::Connecting; },
        OBClock::Current() + kConnectTimeOut);
    // An answer can also be a refusal, so the endpoint's state decides, not the result of the
    // wait.
    if (IsConnected())
        return true;
    // The failure is read while the endpoint still exists, because Forget destroys it. Running out
    // of the 5 seconds is reported as no answer.
    Forget(answered ? FailureOf(mEndpoint->GetFailure()) : OBNetworkFailure::kNoAnswer);
    return false;
}

bool OMNetworkSocket::Listen(const OBNetworkAddress& address)
{
    if (mOpen)
        return false;
    Open();
    if (mEndpoint->Listen(EndpointAddress(address)))
        return true;
    Forget(FailureOf(mEndpoint->GetFailure()));
    return false;
}

bool OMNetworkSocket::IsConnected() const
{
    return mOpen && mEndpoint->GetState() == TCPEndpoint::State::Connected;
}

bool OMNetworkSocket::IsListening() const
{
    return mOpen && mEndpoint->GetState() == TCPEndpoint::State::Listening;
}

void OMNetworkSocket::WakeSender()
{
    // Before the connection is up there is no task, and queued bytes wait until EndpointConnected
    // calls this again.
    if (mTask && IsConnected())
        mTask->SendChunk();
}

void OMNetworkSocket::Open()
{
    // The task holds a reference to the old endpoint, so it must go before the next line replaces
    // that.
    mTask.reset();
    mEndpoint = mMakeEndpoint();
    mEndpoint->SetListener(this);
    mOpen = true;
    mFailure = OBNetworkFailure::kNone;
}

// A connection that never came up leaves nothing behind.
void OMNetworkSocket::Forget(OBNetworkFailure failure)
{
    mFailure = failure;
    mOpen = false;
    mTask.reset();
    mEndpoint.reset();
}

void OMNetworkSocket::StartTask()
{
    // A refused send ends the connection just as a closed endpoint does. The callback holds this
    // socket's address, which is sound because the socket owns the task.
    mTask = std::make_unique<OMCollabSendReceiveTask>(*mEndpoint, GetOwner(), [this] { ConnectionEnded(); });
}

// The responder hears of the end of a connection that was up, before closing sends nothing more.
void OMNetworkSocket::ConnectionEnded()
{
    // A failed send and the endpoint's closing can both lead here; the first one clears the flag,
    // so the responder is told once.
    if (!std::exchange(mOpen, false))
        return;
    mEndpoint->SetListener(nullptr);
    // Without a task no connection came up, as when a connect is refused, and there is no end to
    // report. The endpoint itself is kept, so Connect can still read why it failed.
    if (mTask)
        NotifyDisconnected();
    mEndpoint->Close();
}

void OMNetworkSocket::EndpointConnectionRequest()
{
    OBScopedCritical critical;
    NotifyConnectRequest();
}

// Made here rather than when Connect returns, so that what the host sends at once is received.
void OMNetworkSocket::EndpointConnected()
{
    StartTask();
    WakeSender();
}

void OMNetworkSocket::EndpointReadable()
{
    // Readable events that come before a task exists are ignored.
    if (mTask)
        mTask->ReceiveAll();
}

void OMNetworkSocket::EndpointDrained()
{
    // The endpoint has sent its last piece, so the next one can follow.
    WakeSender();
}

void OMNetworkSocket::EndpointClosed()
{
    ConnectionEnded();
}
