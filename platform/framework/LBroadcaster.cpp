/*
 * Delivers messages from broadcasters to listeners. Each side holds plain pointers to the other,
 * and adding, removing or destroying either one updates both lists.
 */
#include "platform/framework/LBroadcaster.h"

#include <algorithm>

namespace {

template <class T>
void Erase(std::vector<T*>& list, T* item)
{
    list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

} // namespace

LListener::~LListener()
{
    // Edits the broadcaster's list directly, since RemoveListener would also change mBroadcasters
    // during this walk.
    for (LBroadcaster* broadcaster : mBroadcasters)
        Erase(broadcaster->mListeners, this);
}

LBroadcaster::~LBroadcaster()
{
    for (LListener* listener : mListeners)
        Erase(listener->mBroadcasters, this);
}

void LBroadcaster::AddListener(LListener* listener)
{
    // Adding twice has no effect, so a listener hears each message once.
    if (std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end())
        return;
    mListeners.push_back(listener);
    listener->mBroadcasters.push_back(this);
}

void LBroadcaster::RemoveListener(LListener* listener)
{
    Erase(mListeners, listener);
    Erase(listener->mBroadcasters, this);
}

void LBroadcaster::BroadcastMessage(MessageT message, void* parameter)
{
    if (!mBroadcasting)
        return;
    // A copy, because a listener may change mListeners while it handles the message.
    const std::vector<LListener*> listeners = mListeners;
    for (LListener* listener : listeners)
        if (listener->mListening && std::find(mListeners.begin(), mListeners.end(), listener) != mListeners.end())
            listener->ListenToMessage(message, parameter);
}
