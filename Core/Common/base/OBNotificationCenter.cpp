/*
 * Delivers named notifications at once to registered observers, and holds back posts that may wait
 * for an idle tick. Post wraps a name in a message for Dispatch, which walks the registry while a
 * depth counter is above zero; meanwhile AddObserver and RemoveObserver only queue requests, which
 * EndDelivery replays at depth zero. Deferred pairs collect in a set that Perform empties through
 * the same Post.
 */
#include "Core/Common/base/OBNotificationCenter.h"

#include <algorithm>

namespace {

constexpr std::int32_t kDeferredPeriodMs = 1000;

} // namespace

OBNotificationCenter& OBNotificationCenter::Instance()
{
    static OBNotificationCenter center;
    return center;
}

OBNotificationCenter::OBNotificationCenter()
{
    // The factory is looked up only here; without one no timer is made, and deferred pairs stay
    // until something else calls Perform.
    if (auto* factory = OBPeriodicActionFactory::Instance())
        mInvoker = factory->CreateIdleTimerMs(*this, kDeferredPeriodMs);
}

OBNotificationCenter::~OBNotificationCenter() = default;

void OBNotificationCenter::AddObserver(OBObserver* observer, const std::string& name, const void* sender)
{
    if (mDepth > 0)
        mRequests.push_back({RequestKind::Add, sender, name, observer});
    else
        Register(observer, name, sender);
}

void OBNotificationCenter::RemoveObserver(OBObserver* observer, const std::string& name)
{
    if (mDepth > 0)
        mRequests.push_back({RequestKind::Remove, nullptr, name, observer});
    else
        Unregister(observer, name);
}

void OBNotificationCenter::Register(OBObserver* observer, const std::string& name, const void* sender)
{
    std::set<const void*>& senders = mRegistry[{observer, name}];
    // A set holds either null alone or particular senders: {A, B} becomes {null} when null is
    // registered, and adding A to {null} changes nothing.
    if (senders.contains(nullptr))
        return;
    if (sender == nullptr)
        senders.clear();
    senders.insert(sender);
}

void OBNotificationCenter::Unregister(OBObserver* observer, const std::string& name)
{
    if (!name.empty()) {
        mRegistry.erase({observer, name});
        return;
    }
    std::erase_if(mRegistry, [observer](const auto& entry) { return entry.first.first == observer; });
}

void OBNotificationCenter::Post(const std::string& name, const void* sender)
{
    const OBGenericMessage message(name);
    Dispatch(OBNotification(&message, sender));
}

void OBNotificationCenter::Dispatch(const OBNotification& notification)
{
    ++mDepth;
    // Ends the delivery even when an observer throws, so later registrations are not queued forever.
    struct DeliveryGuard {
        OBNotificationCenter& center;
        ~DeliveryGuard() { center.EndDelivery(); }
    } guard{*this};

    const void* sender = notification.GetSender();
    // Made once: a message makes its name anew each time it is asked.
    const std::string name = notification.GetName();
    // The registry does not change during a delivery: changes wait in the request queue.
    for (const auto& [key, senders] : mRegistry) {
        OBObserver* observer = key.first;
        if (IsRemovalQueued(observer) || name != key.second)
            continue;
        // Without a sender each registration counts: an observer registered for senders A and B is
        // notified twice, unless it asks for removal during the first call.
        if (sender == nullptr) {
            for (std::size_t count = senders.size(); count > 0 && !IsRemovalQueued(observer); --count)
                observer->Notify(notification);
        } else if (senders.contains(nullptr) || senders.contains(sender)) {
            observer->Notify(notification);
        }
    }
}

// The observer is compared but not the name, so one queued removal silences it for the rest of the
// delivery. This keeps Dispatch from calling an observer that was destroyed after asking for its
// removal.
bool OBNotificationCenter::IsRemovalQueued(const OBObserver* observer) const
{
    return std::ranges::any_of(mRequests, [observer](const Request& request) {
        return request.kind == RequestKind::Remove && request.observer == observer;
    });
}

void OBNotificationCenter::EndDelivery()
{
    if (--mDepth > 0)
        return;
    // At depth zero Register and Unregister change the registry directly. Replaying in order
    // matters: an Add followed by a matching Remove leaves nothing.
    const std::vector<Request> requests = std::exchange(mRequests, {});
    for (const Request& request : requests) {
        if (request.kind == RequestKind::Add)
            Register(request.observer, request.name, request.sender);
        else
            Unregister(request.observer, request.name);
    }
}

void OBNotificationCenter::PostDeferred(const std::string& name, const void* sender)
{
    mDeferred.insert({sender, name});
}

void OBNotificationCenter::CancelDeferred(const std::string& name, const void* sender)
{
    mDeferred.erase({sender, name});
}

void OBNotificationCenter::Perform()
{
    // Pairs deferred while these are posted wait for the next tick.
    auto deferred = std::exchange(mDeferred, {});
    while (!deferred.empty()) {
        // Taken out before posting, so a pair whose delivery throws is not posted again.
        const auto [sender, name] = deferred.extract(deferred.begin()).value();
        try {
            Post(name, sender);
        } catch (...) {
            // The pairs not yet posted go out at the next tick.
            mDeferred.merge(deferred);
            throw;
        }
    }
}
