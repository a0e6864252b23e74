/*
 * Implements TCP endpoints over Qt's sockets. An endpoint starts Idle, goes to Listening, or
 * through Connecting to Connected, and ends Closed; Accept moves a waiting connection from a
 * listening endpoint into an idle one. Socket signals are queued to a context object and arrive in
 * the Note methods, which check the state again before they call the listener. Close hands the
 * socket to a holder that outlives the endpoint, where it finishes sending until a Scheduler timer
 * cuts it off.
 */
#include "platform/toolbox/Scheduler.h"
#include "platform/toolbox/TCPEndpoint.h"

#include <QHostAddress>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>

#include <chrono>
#include <utility>

namespace {

using namespace std::chrono_literals;

// A peer that does not take the last bytes of a closing connection in this time is cut off.
constexpr OBClock::Time kClosingGrace = 5s;

// Sockets still sending their last bytes after their endpoint let them go; each leaves once closed.
QObject& ClosingSockets()
{
    static QObject holder;
    return holder;
}

// Takes over a socket whose endpoint is done with it. The socket closes itself once its buffer is
// sent, or is aborted after kClosingGrace; either way its disconnected signal removes the timer
// and deletes it.
void CloseWhenSent(QTcpSocket* socket)
{
    socket->setParent(&ClosingSockets());
    // Turns null when the socket is deleted, so the timer never touches a dead one.
    QPointer<QTcpSocket> guard(socket);
    const Scheduler::TimerID cutOff = Scheduler::Instance().AddTimer(kClosingGrace, 0ms, [guard] {
        if (guard)
            guard->abort();
    });
    const auto done = [socket, cutOff] {
        Scheduler::Instance().Remove(cutOff);
        socket->deleteLater();
    };
    QObject::connect(socket, &QTcpSocket::disconnected, socket, done);
    socket->disconnectFromHost();
    // A socket that was already unconnected sends no disconnected signal, so it is finished here.
    // If the signal did come during disconnectFromHost, done runs twice, which is harmless:
    // removing an absent timer and repeating deleteLater have no effect.
    if (socket->state() == QAbstractSocket::UnconnectedState)
        done();
}

TCPEndpoint::Failure FailureOf(QAbstractSocket::SocketError error)
{
    using Failure = TCPEndpoint::Failure;
    switch (error) {
    case QAbstractSocket::AddressInUseError:
        return Failure::AddressInUse;
    case QAbstractSocket::SocketAddressNotAvailableError:
        return Failure::AddressNotLocal;
    case QAbstractSocket::SocketAccessError:
        return Failure::PortReserved;
    case QAbstractSocket::ConnectionRefusedError:
        return Failure::Refused;
    case QAbstractSocket::HostNotFoundError:
        return Failure::HostNotFound;
    // A network error and a timeout are told as the same failure.
    case QAbstractSocket::NetworkError:
    case QAbstractSocket::SocketTimeoutError:
        return Failure::Unreachable;
    default:
        return Failure::Other;
    }
}

TCPEndpoint::Address AddressOf(const QHostAddress& host, quint16 port)
{
    return {host.isNull() ? std::string() : host.toString().toStdString(), port};
}

// Holds a server or a socket, not both, since Listen, Connect and being accepted into each need
// the Idle state. No method goes back to Idle, so an endpoint serves for one connection or one
// listening period.
class QtTCPEndpoint : public TCPEndpoint {
public:
    ~QtTCPEndpoint() override { Close(); }

    bool Listen(const Address& local) override
    {
        // QHostAddress parses numeric addresses and looks up no names, so a host name or an empty
        // host comes out null and fails as AddressNotLocal.
        const QHostAddress host(QString::fromStdString(local.host));
        if (mState != State::Idle)
            return false;
        if (host.isNull()) {
            mFailure = Failure::AddressNotLocal;
            return false;
        }
        mServer = std::make_unique<QTcpServer>();
        if (!mServer->listen(host, local.port)) {
            mFailure = FailureOf(mServer->serverError());
            // Accept and GetLocalAddress go by mServer, so a failed one must not stay. The state
            // is still Idle, and Listen may be tried again.
            mServer.reset();
            return false;
        }
        QObject::connect(mServer.get(), &QTcpServer::newConnection, &mContext, [this] {
            if (GetListener())
                GetListener()->EndpointConnectionRequest();
        }, Qt::QueuedConnection);
        mState = State::Listening;
        return true;
    }

    // Only starts the attempt. The outcome comes later through the listener: EndpointConnected, or
    // EndpointClosed with the reason in GetFailure. Unlike Listen, it takes host names, which the
    // socket resolves.
    void Connect(const Address& remote) override
    {
        if (mState != State::Idle)
            return;
        mState = State::Connecting;
        Adopt(new QTcpSocket);
        mSocket->connectToHost(QString::fromStdString(remote.host), remote.port);
    }

    bool Accept(TCPEndpoint& other) override
    {
        // The target must be of this class and still Idle; otherwise the waiting connection stays
        // in the server's queue for another Accept.
        auto* into = dynamic_cast<QtTCPEndpoint*>(&other);
        if (!mServer || !into || into->mState != State::Idle)
            return false;
        QTcpSocket* socket = mServer->nextPendingConnection();
        if (!socket)
            return false;
        // The server is the parent of its pending sockets and would delete this one when it
        // closes.
        socket->setParent(nullptr);
        // The socket connected before it was adopted, so no connected signal will come to set
        // this.
        into->mState = State::Connected;
        into->Adopt(socket);
        // Bytes or a close that came before the accept are told as if they came now.
        if (socket->state() != QAbstractSocket::ConnectedState)
            into->PostEvent(&QtTCPEndpoint::NoteClosed);
        else if (socket->bytesAvailable() > 0)
            into->PostEvent(&QtTCPEndpoint::NoteReadable);
        return true;
    }

    State GetState() const override { return mState; }
    Failure GetFailure() const override { return mFailure; }

    // Counts what the socket has buffered. NoteClosed keeps the socket, so bytes that came before
    // the peer's close can still be asked for until Close lets it go.
    std::size_t BytesAvailable() const override
    {
        return mSocket ? static_cast<std::size_t>(mSocket->bytesAvailable()) : 0;
    }

    std::string Receive() override
    {
        if (!mSocket)
            return {};
        return mSocket->readAll().toStdString();
    }

    bool Send(std::string_view bytes) override
    {
        if (mState != State::Connected)
            return false;
        // True means the socket took all the bytes into its buffer, not that they were sent;
        // EndpointDrained tells when the buffer has emptied.
        return mSocket->write(bytes.data(), static_cast<qint64>(bytes.size())) == static_cast<qint64>(bytes.size());
    }

    std::size_t BytesToWrite() const override
    {
        return mSocket ? static_cast<std::size_t>(mSocket->bytesToWrite()) : 0;
    }

    // Closes without telling the listener. May be called again, as the destructor does, because
    // the server and socket are gone after the first call.
    void Close() override
    {
        if (mServer)
            mServer->close();
        mServer.reset();
        if (mSocket) {
            // Stops further signals from the socket. A note already queued may still run, but
            // finds the state Closed and mSocket null and does nothing.
            QObject::disconnect(mSocket, nullptr, &mContext, nullptr);
            CloseWhenSent(std::exchange(mSocket, nullptr));
        }
        mState = State::Closed;
    }

    Address GetLocalAddress() const override
    {
        if (mServer)
            return AddressOf(mServer->serverAddress(), mServer->serverPort());
        return mSocket ? AddressOf(mSocket->localAddress(), mSocket->localPort()) : Address{};
    }

    Address GetRemoteAddress() const override
    {
        // The peer is known only while connected; the local address is given for any socket held.
        if (mState != State::Connected)
            return {};
        return AddressOf(mSocket->peerAddress(), mSocket->peerPort());
    }

private:
    // Every event is queued, so that a listener never hears of one inside its own call on the endpoint.
    void Adopt(QTcpSocket* socket)
    {
        mSocket = socket;
        const auto queued = Qt::QueuedConnection;
        QObject::connect(socket, &QTcpSocket::connected, &mContext, [this] { NoteConnected(); }, queued);
        QObject::connect(socket, &QTcpSocket::readyRead, &mContext, [this] { NoteReadable(); }, queued);
        QObject::connect(socket, &QTcpSocket::bytesWritten, &mContext, [this] { NoteWritten(); }, queued);
        QObject::connect(socket, &QTcpSocket::disconnected, &mContext, [this] { NoteClosed(); }, queued);
        QObject::connect(socket, &QTcpSocket::errorOccurred, &mContext, [this] { NoteClosed(); }, queued);
    }

    // Runs a note from the event loop, in the same queued way as the socket's own signals.
    void PostEvent(void (QtTCPEndpoint::*note)())
    {
        QMetaObject::invokeMethod(&mContext, [this, note] { (this->*note)(); }, Qt::QueuedConnection);
    }

    void NoteConnected()
    {
        if (mState != State::Connecting)
            return;
        // Set before the listener is called, so that it can Send at once.
        mState = State::Connected;
        if (GetListener())
            GetListener()->EndpointConnected();
    }

    void NoteReadable()
    {
        // The bytes may have been taken since the signal was queued. When two signals wait and the
        // listener receives everything at the first, the second finds 0 bytes and stays silent.
        if (mSocket && mSocket->bytesAvailable() > 0 && GetListener())
            GetListener()->EndpointReadable();
    }

    void NoteWritten()
    {
        // Tells of an empty buffer only: with 40 of 100 bytes still to write, nothing is said.
        if (mSocket && mSocket->bytesToWrite() == 0 && GetListener())
            GetListener()->EndpointDrained();
    }

    // An error and the disconnection that follows it are one close.
    void NoteClosed()
    {
        // An error on a socket that is still connected is not a close. Once the state is Closed,
        // the second of two signals ends here.
        if (mState == State::Closed || (mSocket && mSocket->state() == QAbstractSocket::ConnectedState))
            return;
        // Only a failed attempt to connect records a failure; a connection lost later leaves
        // GetFailure as it was.
        if (mState == State::Connecting && mSocket)
            mFailure = FailureOf(mSocket->error());
        mState = State::Closed;
        if (GetListener())
            GetListener()->EndpointClosed();
    }

    State mState = State::Idle;
    Failure mFailure = Failure::None;
    // Receiver of the queued calls. It dies with the endpoint, and Qt then drops those still
    // waiting, so none reaches a destroyed endpoint.
    QObject mContext;
    std::unique_ptr<QTcpServer> mServer;
    // Has no QObject parent while held here; Close must pass it on, or it would leak.
    QTcpSocket* mSocket = nullptr;
};

} // namespace

std::unique_ptr<TCPEndpoint> TCPEndpoint::Make()
{
    return std::make_unique<QtTCPEndpoint>();
}
