// The text engine's process-wide state, started once at start-up and shut down when the
// application goes.
#pragma once

#include "TxeText/Macintosh/OMTextEngineGraphics.h"

#include <boost/noncopyable.hpp>

class OMTxeDependancyMgr : boost::noncopyable {
public:
    static constexpr const char* kDefaultFontName = "Courier Ombrel";

    OMTxeDependancyMgr() = default;
    ~OMTxeDependancyMgr();

    bool IsStarted() const { return mStarted; }
    // Once; Stop undoes it.
    void StartOnce();
    void Stop();

private:
    void Start();
    void ShutDownEngine();

    bool mStarted = false;
    OMTextEngineGraphics mGraphics;
};
