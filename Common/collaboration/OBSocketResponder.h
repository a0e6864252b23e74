// What a collaboration socket tells its owner: a connection request, arriving bytes, the end of the connection.
#pragma once

class OBNetworkSocket;

class OBSocketResponder {
public:
    virtual ~OBSocketResponder() = default;
    // A listening socket has a connection request waiting.
    virtual void OnConnectRequest() = 0;
    // Bytes arrived on the socket; true when a packet was taken, so that the socket asks again.
    virtual bool OnDataReceived(OBNetworkSocket& socket) = 0;
    // The socket's connection ended.
    virtual void OnDisconnected(OBNetworkSocket& socket) = 0;
};
