// One TCP endpoint on the main event loop: it listens, connects or carries an accepted connection, and tells
// its listener what happened. Nothing here blocks; waiting is the caller's, through the run loop.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class TCPEndpoint {
public:
    enum class State { Idle, Listening, Connecting, Connected, Closed };
    // Why listening or connecting failed.
    enum class Failure { None, AddressInUse, AddressNotLocal, PortReserved, Refused, HostNotFound, Unreachable, Other };

    // Events arrive from the run loop, never from inside a call on the endpoint.
    class Listener {
    public:
        virtual ~Listener() = default;
        virtual void EndpointConnectionRequest() = 0;
        virtual void EndpointConnected() = 0;
        virtual void EndpointReadable() = 0;
        // Everything handed to Send has gone to the system.
        virtual void EndpointDrained() = 0;
        // The connection ended or could not be made.
        virtual void EndpointClosed() = 0;
    };

    struct Address {
        std::string host;
        std::uint16_t port = 0;
    };

    virtual ~TCPEndpoint() = default;
    void SetListener(Listener* listener) { mListener = listener; }

    // Binds the given address only (port 0: one the system chooses). False when it cannot.
    virtual bool Listen(const Address& local) = 0;
    // Starts a connection; EndpointConnected or EndpointClosed follows.
    virtual void Connect(const Address& remote) = 0;
    // Moves a pending connection of this listening endpoint into `other`, a fresh endpoint of the same kind.
    virtual bool Accept(TCPEndpoint& other) = 0;
    virtual State GetState() const = 0;
    // Why the last Listen answered false or the connection being made closed; None otherwise.
    virtual Failure GetFailure() const = 0;
    virtual std::size_t BytesAvailable() const = 0;
    // Every unread byte.
    virtual std::string Receive() = 0;
    // False when the endpoint cannot take the bytes (not connected, or a write error).
    virtual bool Send(std::string_view bytes) = 0;
    // Bytes handed to Send that have not yet gone to the system.
    virtual std::size_t BytesToWrite() const = 0;
    // Sends what is left and then closes; a peer that does not take it within 5 seconds of the
    // application clock is cut off. The listener hears nothing more.
    virtual void Close() = 0;
    virtual Address GetLocalAddress() const = 0;
    // Empty when not connected.
    virtual Address GetRemoteAddress() const = 0;

    // An endpoint over the system's TCP sockets.
    static std::unique_ptr<TCPEndpoint> Make();

protected:
    Listener* GetListener() const { return mListener; }

private:
    Listener* mListener = nullptr;
};
