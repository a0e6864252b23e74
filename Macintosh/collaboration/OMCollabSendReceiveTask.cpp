/*
 * Moves bytes between an endpoint and the socket's queues. Receiving empties the endpoint before
 * telling the socket once; sending takes one piece at a time from the socket's outgoing bytes.
 */
#include "Macintosh/collaboration/OMCollabSendReceiveTask.h"

#include "Common/collaboration/OBNetworkSocket.h"
#include "Core/Common/base/OBThreadSync.h"

OMCollabSendReceiveTask::OMCollabSendReceiveTask(TCPEndpoint& endpoint, OBNetworkSocket& owner,
                                                 std::function<void()> sendFailed)
    : mEndpoint(endpoint), mOwner(owner), mSendFailed(std::move(sendFailed))
{
}

void OMCollabSendReceiveTask::ReceiveAll()
{
    while (mEndpoint.BytesAvailable() > 0) {
        // Held for one piece at a time and released before the notification below.
        OBScopedCritical critical;
        mOwner.DataArrived(mEndpoint.Receive());
    }
    mOwner.NotifyDataArrived();
}

void OMCollabSendReceiveTask::SendChunk()
{
    if (mEndpoint.BytesToWrite() == 0)
        SendPiece();
}

void OMCollabSendReceiveTask::Flush()
{
    while (SendPiece()) {
    }
}

bool OMCollabSendReceiveTask::SendPiece()
{
    // With 100000 bytes queued, the first piece is 65535 and the next 34465.
    const std::string piece = mOwner.TakeOutgoing(kMostBytesPerSend);
    if (piece.empty())
        return false;
    if (mEndpoint.Send(piece))
        return true;
    mSendFailed();
    return false;
}
