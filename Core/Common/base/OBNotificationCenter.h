// The process-wide hub through which model objects tell views and dialogs that something changed:
// every observer registered for a name, and for the post's sender or any sender, is called.
// Registrations and removals asked during a delivery take effect when the outermost one ends.
#pragma once

#include "Core/Common/base/OBMessage.h"
#include "Core/Common/base/OBPeriodicAction.h"
#include "Core/Common/base/OBSubject.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

// What observers receive. Senders are compared by address only; null means no sender.
class OBNotification {
public:
    OBNotification(const OBMessage* message, const void* sender) : mMessage(message), mSender(sender) {}

    // "" without a message.
    std::string GetName() const { return mMessage ? mMessage->GetName() : std::string(); }
    const OBMessage* GetMessage() const { return mMessage; }
    const void* GetSender() const { return mSender; }

private:
    const OBMessage* mMessage;
    const void* mSender;
};

class OBObserver {
public:
    virtual ~OBObserver() = default;
    virtual void Notify(const OBNotification& notification) = 0;
};

inline const std::string kDocModified = "Doc Modified";
inline const std::string kSceneNumbersChanged = "Scene Numbers Changed";

class OBNotificationCenter : public OBPeriodicAction {
public:
    // Made on first use; deferred posts go out from an idle timer of one second when the
    // periodic-action factory is installed.
    static OBNotificationCenter& Instance();

    OBNotificationCenter();
    ~OBNotificationCenter() override;
    OBNotificationCenter(const OBNotificationCenter&) = delete;
    OBNotificationCenter& operator=(const OBNotificationCenter&) = delete;

    // A null sender registers for every sender and replaces the observer's registrations for
    // particular senders of that name; a registration already covered changes nothing.
    void AddObserver(OBObserver* observer, const std::string& name, const void* sender);
    // An empty name removes every registration of the observer.
    void RemoveObserver(OBObserver* observer, const std::string& name);

    void Post(const std::string& name, const void* sender);
    // An exception from an observer reaches the poster; the centre stays usable.
    void Dispatch(const OBNotification& notification);

    // Equal pairs collapse into one delivery at the next idle tick.
    void PostDeferred(const std::string& name, const void* sender);
    void CancelDeferred(const std::string& name, const void* sender);

    void Perform() override;
    bool HasPendingWork() override { return !mDeferred.empty(); }

private:
    enum class RequestKind { Add, Remove };
    struct Request {
        RequestKind kind;
        const void* sender;
        std::string name;
        OBObserver* observer;
    };
    using Key = std::pair<OBObserver*, std::string>;

    void Register(OBObserver* observer, const std::string& name, const void* sender);
    void Unregister(OBObserver* observer, const std::string& name);
    bool IsRemovalQueued(const OBObserver* observer) const;
    void EndDelivery();

    // Per observer and name, the senders it hears; {null} alone means every sender.
    std::map<Key, std::set<const void*>> mRegistry;
    std::set<std::pair<const void*, std::string>> mDeferred;
    std::vector<Request> mRequests;
    int mDepth = 0;
    std::unique_ptr<OBPeriodicActionInvoker> mInvoker;
};
