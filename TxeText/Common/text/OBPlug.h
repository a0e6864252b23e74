// The object side of the plug-and-socket pair: it knows every socket that holds it, and unplugs each one when it
// dies, so that no pane keeps a pointer to it.
#pragma once

#include "TxeText/Common/text/OBSocket.h"

#include <algorithm>
#include <vector>

template <class T>
class OBPlug {
public:
    OBPlug() = default;
    OBPlug(const OBPlug&) = delete;
    OBPlug& operator=(const OBPlug&) = delete;
    virtual ~OBPlug()
    {
        for (OBSocket<T>* socket : mSockets)
            socket->SetPlug(nullptr);
    }

    // The socket then holds this object; plugging one socket twice keeps it once.
    void PlugInto(OBSocket<T>& socket)
    {
        if (std::find(mSockets.begin(), mSockets.end(), &socket) == mSockets.end())
            mSockets.push_back(&socket);
        socket.SetPlug(static_cast<T*>(this));
    }
    void Unplug(OBSocket<T>& socket)
    {
        std::erase(mSockets, &socket);
        if (socket.GetPlug() == static_cast<T*>(this))
            socket.SetPlug(nullptr);
    }

private:
    std::vector<OBSocket<T>*> mSockets;
};
