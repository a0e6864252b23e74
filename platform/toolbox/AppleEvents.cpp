/*
 * Carries one event and its reply over a local stream socket, with AESend at the sending end and
 * the Listener at the receiving end. Both ends share one framing: a fixed header of numbers, high
 * byte first, then the direct object's bytes. In the Listener a socket notifier leads from
 * AcceptAll through Track and Receive to Answer, and whatever work the handler hands back joins a
 * queue that HandleNextEvent drains. Notifiers and timers know a connection by its number, not by
 * a pointer, so a late call for one already dropped finds nothing in the map.
 */
#include "platform/toolbox/AppleEvents.h"

#include "Core/Common/base/OBException.h"
#include "platform/toolbox/PrivateFolder.h"
#include "platform/toolbox/Scheduler.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// An event's text is small; anything larger is refused rather than buffered.
constexpr std::size_t kLargestData = 1 << 20;
// Class at 0, ID at 4, type at 8 and data length at 12, four bytes each.
constexpr std::size_t kRequestHeader = 16;
// Result in two bytes, then the type at 2 and the data length at 6, four bytes each.
constexpr std::size_t kReplyHeader = 10;

// High byte first whatever the machine's own order: 0x6F617070 goes out as 6F 61 70 70.
void PutLong(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// Reads four bytes without checking that they are there, so the caller must first see that the
// whole header has arrived.
std::uint32_t GetLong(const std::string& in, std::size_t at)
{
    std::uint32_t value = 0;
    // The unsigned cast matters: a plain char of 0x80 or more would be sign-extended and overwrite
    // the bytes already gathered.
    for (std::size_t i = 0; i < 4; ++i)
        value = (value << 8) | static_cast<std::uint8_t>(in[at + i]);
    return value;
}

// Owns one descriptor, with -1 for none. Copying is barred so that a descriptor is closed once
// only.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd = -1) : mFd(fd) {}
    ~FileDescriptor()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return mFd; }

private:
    int mFd;
};

sockaddr_un SocketAddress(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A length equal to the array's is refused too, since the closing null needs a place.
    if (path.size() >= sizeof(address.sun_path))
        throw OBException("The address of the program's event socket is too long: " + path, -1);
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    return address;
}

bool Connect(int fd, const std::string& path)
{
    const sockaddr_un address = SocketAddress(path);
    return ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
}

// A stream socket may take only part of the bytes, so the rest is sent again from where it
// stopped. MSG_NOSIGNAL turns a vanished peer into a false return instead of a signal that ends
// the program, and errno stays set for AESend to read.
bool WriteAll(int fd, const std::string& bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += static_cast<std::size_t>(written);
    }
    return true;
}

// Appends what the socket holds now, without waiting; false at the end of the stream or on an error.
bool ReadAvailable(int fd, std::string& buffer)
{
    char chunk[4096];
    const ssize_t count = ::recv(fd, chunk, sizeof(chunk), MSG_DONTWAIT);
    // An empty socket or an interruption is not the end of the stream: true comes back with
    // nothing appended, and the caller tries again later.
    if (count < 0)
        return errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK;
    if (count == 0)
        return false;
    buffer.append(chunk, static_cast<std::size_t>(count));
    return true;
}

// Asks the kernel who connected, so the answer does not depend on anything the peer sends.
bool PeerIsThisUser(int fd)
{
    ucred credentials{};
    socklen_t length = sizeof(credentials);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &credentials, &length) == 0 && credentials.uid == ::getuid();
}

// The result passes through an unsigned 16-bit value to keep its bits: -1708 is 0xF954 and travels
// as F9 54.
std::string EncodeReply(const AppleEventReply& reply)
{
    std::string bytes;
    bytes.push_back(static_cast<char>((static_cast<std::uint16_t>(reply.result) >> 8) & 0xFF));
    bytes.push_back(static_cast<char>(static_cast<std::uint16_t>(reply.result) & 0xFF));
    PutLong(bytes, reply.directObject.type);
    PutLong(bytes, static_cast<std::uint32_t>(reply.directObject.data.size()));
    return bytes + reply.directObject.data;
}

} // namespace

class AppleEventServer::Listener {
public:
    Listener(const std::string& address, Handler handler) : mAddress(address), mHandler(std::move(handler))
    {
        // Must not block, because AcceptAll goes on accepting until a call fails.
        mSocket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (mSocket < 0)
            throw OBException("The program's event socket cannot be made", errno);
        // The destructor does not run for an object whose constructor throws, so the socket is
        // closed here.
        try {
            Bind();
        } catch (...) {
            ::close(mSocket);
            throw;
        }
        mNotifier = std::make_unique<QSocketNotifier>(mSocket, QSocketNotifier::Read);
        QObject::connect(mNotifier.get(), &QSocketNotifier::activated, [this] { AcceptAll(); });
    }

    ~Listener()
    {
        // Connections go first, since their notifiers and timers call back into this object.
        mConnections.clear();
        // The notifier must stop watching the descriptor before it is closed.
        mNotifier.reset();
        ::close(mSocket);
        ::unlink(mAddress.c_str());
    }

    bool HandleNextEvent()
    {
        if (mWorking || mWaiting.empty())
            return false;
        // Taken off the queue before it runs, because the work may run a nested loop in which new
        // events are queued.
        AppleEventWork work = std::move(mWaiting.front());
        mWaiting.pop_front();
        mWorking = true;
        // Clears the flag even when the work throws; left set, it would stop the queue for good.
        const struct Done {
            bool& working;
            ~Done() { working = false; }
        } done{mWorking};
        work();
        return true;
    }

private:
    // A connection that has not yet sent its whole event; closed when it goes.
    struct Connection {
        // Declared before the notifier and so destroyed after it: the descriptor is still open
        // while the notifier goes.
        FileDescriptor fd;
        std::unique_ptr<QSocketNotifier> notifier;
        Scheduler::TimerID deadline = 0;
        std::string buffer;
        explicit Connection(int socket) : fd(socket) {}
        // The timer's callback holds the listener, so it may not outlast the connection.
        ~Connection() { Scheduler::Instance().Remove(deadline); }
    };

    // The socket appears at its address only once it listens, so a sender that sees it can connect.
    void Bind()
    {
        // A connection that succeeds proves a live listener; a socket file left behind refuses it
        // and is replaced by the rename below.
        FileDescriptor probe(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
        if (Connect(probe.Get(), mAddress))
            throw OBException("Another copy of the program is already listening at " + mAddress, -1);
        // The process number keeps two copies starting together from using the same temporary
        // name.
        const std::string making = mAddress + ".new" + std::to_string(::getpid());
        ::unlink(making.c_str());
        const sockaddr_un address = SocketAddress(making);
        // The mask makes the socket private from the moment bind creates it. It applies to the
        // whole process, so it is put back at once.
        const mode_t oldMask = ::umask(0077);
        const int bound = ::bind(mSocket, reinterpret_cast<const sockaddr*>(&address), sizeof(address));
        ::umask(oldMask);
        if (bound != 0 || ::chmod(making.c_str(), 0600) != 0 || ::listen(mSocket, SOMAXCONN) != 0 ||
            ::rename(making.c_str(), mAddress.c_str()) != 0) {
            // Saved before unlink can overwrite it.
            const int error = errno;
            ::unlink(making.c_str());
            throw OBException("The program's event socket cannot be made: " + mAddress, error);
        }
    }

    void AcceptAll()
    {
        for (int fd; (fd = ::accept4(mSocket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0;) {
            if (PeerIsThisUser(fd))
                Track(fd);
            else
                ::close(fd);
        }
    }

    void Track(int fd)
    {
        // Numbers only rise, so the map's first entry is the oldest: with 0 to 15 open, the next
        // connection closes 0 and becomes 16.
        if (mConnections.size() >= kMostSending)
            mConnections.erase(mConnections.begin());
        const std::uint64_t number = mNextConnection++;
        auto connection = std::make_unique<Connection>(fd);
        connection->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        QObject::connect(connection->notifier.get(), &QSocketNotifier::activated, [this, number] { Receive(number); });
        // Set once on acceptance and not renewed by Receive, so sending a little at a time gains a
        // connection no extra time.
        connection->deadline = Scheduler::Instance().AddTimer(kLongestDelivery, Scheduler::Time{0},
                                                              [this, number] { mConnections.erase(number); });
        mConnections.emplace(number, std::move(connection));
    }

    // Runs each time the socket has something to read and takes one chunk. It returns early until
    // the event is whole, leaving the bytes in the connection's buffer for the next call.
    void Receive(std::uint64_t number)
    {
        const auto found = mConnections.find(number);
        if (found == mConnections.end())
            return;
        Connection& connection = *found->second;
        const int fd = connection.fd.Get();
        if (!ReadAvailable(fd, connection.buffer)) {
            mConnections.erase(found);
            return;
        }
        const std::string& buffer = connection.buffer;
        if (buffer.size() < kRequestHeader)
            return;
        // Checked as soon as the header is in, before the data is waited for, which bounds how far
        // the buffer can grow.
        const std::size_t length = GetLong(buffer, 12);
        if (length > kLargestData) {
            mConnections.erase(found);
            return;
        }
        // With 20 bytes of data the event is whole at 36; bytes beyond that are ignored.
        if (buffer.size() < kRequestHeader + length)
            return;
        AppleEvent event;
        event.eventClass = GetLong(buffer, 0);
        event.eventID = GetLong(buffer, 4);
        event.directObject = {GetLong(buffer, 8), buffer.substr(kRequestHeader, length)};
        Answer(fd, event);
        mConnections.erase(number);
    }

    void Answer(int fd, const AppleEvent& event)
    {
        AppleEventReply reply;
        // The handler is not asked when the queue is full, so it cannot accept an event whose work
        // would have no place.
        if (mWaiting.size() >= kMostWaiting) {
            reply.result = errAEBusy;
        } else {
            try {
                if (AppleEventWork work = mHandler(event, reply))
                    mWaiting.push_back(std::move(work));
            } catch (...) {
                // The handler may have half filled the reply before it threw; a fresh one says
                // errAEEventNotHandled and carries no data.
                reply = AppleEventReply{};
            }
        }
        // Replies are a few bytes, within any socket's buffer; a sender that does not read its reply
        // loses it rather than holding up the program.
        const std::string bytes = EncodeReply(reply);
        [[maybe_unused]] const ssize_t sent = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    }

    std::string mAddress;
    Handler mHandler;
    int mSocket = -1;
    std::unique_ptr<QSocketNotifier> mNotifier;
    // In the order they were accepted.
    std::map<std::uint64_t, std::unique_ptr<Connection>> mConnections;
    std::uint64_t mNextConnection = 0;
    // Oldest first; Answer adds at the back and HandleNextEvent takes from the front.
    std::deque<AppleEventWork> mWaiting;
    bool mWorking = false;
};

std::string AppleEventServer::AddressFor(OSType signature)
{
    const std::string base = UserRuntimeFolder() + "/ombrel";
    MakePrivateFolder(base);
    std::string name;
    // The signature's four characters become the file name, except that a slash or a null, which a
    // file name cannot hold, becomes an underscore: "A/B" and a null give "A_B_".
    for (int shift = 24; shift >= 0; shift -= 8) {
        const char c = static_cast<char>((signature >> shift) & 0xFF);
        name.push_back(c == '/' || c == '\0' ? '_' : c);
    }
    return base + "/" + name;
}

AppleEventServer::AppleEventServer(const std::string& address, Handler handler)
    : mListener(std::make_unique<Listener>(address, std::move(handler)))
{
}

// Defined here, where Listener is a complete type, as the unique_ptr needs to delete it.
AppleEventServer::~AppleEventServer() = default;

bool AppleEventServer::HandleNextEvent()
{
    return mListener->HandleNextEvent();
}

OSErr AESend(const std::string& address, const AppleEvent& event, AppleEventReply& reply, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    FileDescriptor fd(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0));
    // A listener that stopped accepting must not hold the sender at connecting or sending either.
    const timeval limit{static_cast<time_t>(timeout.count() / 1000), static_cast<suseconds_t>(timeout.count() % 1000 * 1000)};
    ::setsockopt(fd.Get(), SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    // With the send timeout set, running out of time shows as EAGAIN or EINPROGRESS; other
    // failures count as no listener.
    if (fd.Get() < 0 || !Connect(fd.Get(), address))
        return errno == EAGAIN || errno == EINPROGRESS ? errAETimeout : procNotFound;
    std::string request;
    PutLong(request, event.eventClass);
    PutLong(request, event.eventID);
    PutLong(request, event.directObject.type);
    PutLong(request, static_cast<std::uint32_t>(event.directObject.data.size()));
    if (!WriteAll(fd.Get(), request + event.directObject.data))
        return errno == EAGAIN ? errAETimeout : procNotFound;
    std::string answer;
    // The header test comes first, so the length is read only once it has arrived. A reply without
    // data is whole at 10 bytes, one with 2 bytes of data at 12.
    while (answer.size() < kReplyHeader || answer.size() < kReplyHeader + GetLong(answer, 6)) {
        if (answer.size() >= kReplyHeader && GetLong(answer, 6) > kLargestData)
            return procNotFound;
        // Worked out afresh on each pass, so the deadline covers the whole reply and not each
        // piece of it.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        pollfd ready{fd.Get(), POLLIN, 0};
        // Only 0 from poll means time ran out. An interrupted poll falls through to a read that
        // does not wait, and the loop comes round again.
        if (left.count() <= 0 || ::poll(&ready, 1, static_cast<int>(left.count())) == 0)
            return errAETimeout;
        if (!ReadAvailable(fd.Get(), answer))
            return procNotFound;
    }
    reply.result = static_cast<OSErr>((static_cast<std::uint8_t>(answer[0]) << 8) | static_cast<std::uint8_t>(answer[1]));
    reply.directObject = {GetLong(answer, 2), answer.substr(kReplyHeader, GetLong(answer, 6))};
    // Says only that a reply came; how the event itself fared is in reply.result.
    return noErr;
}
