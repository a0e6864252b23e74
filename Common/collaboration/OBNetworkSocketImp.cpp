/*
 * Forwards each event of the platform's connection to the owning socket, which passes it to its
 * responder.
 */
#include "Common/collaboration/OBNetworkSocketImp.h"

#include "Common/collaboration/OBNetworkSocket.h"

void OBNetworkSocketImp::NotifyDataArrived()
{
    mOwner.NotifyDataArrived();
}

void OBNetworkSocketImp::NotifyConnectRequest()
{
    mOwner.NotifyConnectRequest();
}

void OBNetworkSocketImp::NotifyDisconnected()
{
    mOwner.NotifyDisconnected();
}
