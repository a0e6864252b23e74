// Named values that controls follow: every change of one is announced to its observers just before and just after
// it happens, so that a control can read the old value and then the new one.
#pragma once

#include <functional>
#include <map>
#include <string>

class OMKeyObservable {
public:
    enum class Phase { WillChange, DidChange };
    using Observer = std::function<void(const std::string& key, Phase phase)>;

    OMKeyObservable() = default;
    virtual ~OMKeyObservable() = default;
    OMKeyObservable(const OMKeyObservable&) = delete;
    OMKeyObservable& operator=(const OMKeyObservable&) = delete;

    // Returns a token for RemoveKeyObserver.
    int AddKeyObserver(const std::string& key, Observer observer);
    void RemoveKeyObserver(int token);

protected:
    // Announces the change around the call, which makes it.
    void Change(const std::string& key, const std::function<void()>& change);

private:
    struct Registration {
        std::string key;
        Observer observer;
    };

    void Announce(const std::string& key, Phase phase);

    std::map<int, Registration> mObservers;
    int mNextToken = 1;
};
