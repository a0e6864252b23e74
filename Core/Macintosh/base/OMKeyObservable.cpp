/*
 * Keeps observers in a map by rising token, so those of a key are told in the order they were
 * added.
 */
#include "Core/Macintosh/base/OMKeyObservable.h"

#include <vector>

int OMKeyObservable::AddKeyObserver(const std::string& key, Observer observer)
{
    mObservers.emplace(mNextToken, Registration{key, std::move(observer)});
    return mNextToken++;
}

void OMKeyObservable::RemoveKeyObserver(int token)
{
    // An unknown token removes nothing.
    mObservers.erase(token);
}

void OMKeyObservable::Change(const std::string& key, const std::function<void()>& change)
{
    Announce(key, Phase::WillChange);
    change();
    Announce(key, Phase::DidChange);
}

void OMKeyObservable::Announce(const std::string& key, Phase phase)
{
    // An observer may add or remove observers while it is told.
    std::vector<Observer> told;
    for (const auto& [token, registration] : mObservers)
        if (registration.key == key)
            told.push_back(registration.observer);
    // These are copies: an observer removed during the round is still told, and one added waits
    // for the next announcement.
    for (const Observer& observer : told)
        observer(key, phase);
}
