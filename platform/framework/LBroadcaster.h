// Broadcasters and listeners of the application framework: a pane announces what happened to it
// (a click, a new selection) as a message number with a parameter, and its listeners hear it.
#pragma once

#include "platform/toolbox/MacTypes.h"

#include <vector>

using MessageT = SInt32;

class LBroadcaster;

class LListener {
public:
    LListener() = default;
    // Stops hearing every broadcaster it listens to.
    virtual ~LListener();
    LListener(const LListener&) = delete;
    LListener& operator=(const LListener&) = delete;

    virtual void ListenToMessage(MessageT message, void* parameter) = 0;

    // A listener that is not listening hears nothing, from any broadcaster.
    void StartListening() { mListening = true; }
    void StopListening() { mListening = false; }
    bool IsListening() const { return mListening; }

private:
    friend class LBroadcaster;
    std::vector<LBroadcaster*> mBroadcasters;
    bool mListening = true;
};

class LBroadcaster {
public:
    LBroadcaster() = default;
    virtual ~LBroadcaster();
    LBroadcaster(const LBroadcaster&) = delete;
    LBroadcaster& operator=(const LBroadcaster&) = delete;

    void AddListener(LListener* listener);
    void RemoveListener(LListener* listener);
    // Nothing is heard while broadcasting is stopped.
    void StartBroadcasting() { mBroadcasting = true; }
    void StopBroadcasting() { mBroadcasting = false; }
    bool IsBroadcasting() const { return mBroadcasting; }
    // Listeners added or removed while a message is heard take effect with the next message.
    void BroadcastMessage(MessageT message, void* parameter);

private:
    friend class LListener;
    std::vector<LListener*> mListeners;
    bool mBroadcasting = true;
};

// Keeps a listener deaf while alive, so that controls it sets itself do not tell it of the change.
class StStopListening {
public:
    explicit StStopListening(LListener& listener) : mListener(listener), mWasListening(listener.IsListening())
    {
        listener.StopListening();
    }
    ~StStopListening()
    {
        if (mWasListening)
            mListener.StartListening();
    }
    StStopListening(const StStopListening&) = delete;
    StStopListening& operator=(const StStopListening&) = delete;

private:
    LListener& mListener;
    bool mWasListening;
};

// Keeps a broadcaster silent while alive, so that several changes can be told as one.
class StStopBroadcasting {
public:
    explicit StStopBroadcasting(LBroadcaster& broadcaster)
        : mBroadcaster(broadcaster), mWasBroadcasting(broadcaster.IsBroadcasting())
    {
        broadcaster.StopBroadcasting();
    }
    ~StStopBroadcasting()
    {
        if (mWasBroadcasting)
            mBroadcaster.StartBroadcasting();
    }
    StStopBroadcasting(const StStopBroadcasting&) = delete;
    StStopBroadcasting& operator=(const StStopBroadcasting&) = delete;

private:
    LBroadcaster& mBroadcaster;
    bool mWasBroadcasting;
};
