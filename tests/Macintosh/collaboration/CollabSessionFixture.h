// Participants of a session in one process: the script engine, settings in memory, the hand clock, and a way
// to run the loop until the session has got somewhere.
#pragma once

#include "tests/Macintosh/collaboration/CollabPeers.h"

#include "Common/script-text/OBSPTextEngineHooks.h"
#include "tests/TxeText/Macintosh/MacEngineFixture.h"
#include "tests/support/HandClockTest.h"
#include "tests/support/MemoryPrefs.h"

#include <functional>

class CollabSessionFixture : public MacEngineFixture {
protected:
    void SetUp() override
    {
        mEngineCallbacks = OBInstallSPTextEngineHooks;
        MacEngineFixture::SetUp();
        delete OBPrefsDataStore::Instance();
        new MemoryPrefs;
        Scheduler::Instance().NoteUserActivity();
        RunLoop::Instance().RunUntilIdle();
    }
    // The participants are gone by now.
    void TearDown() override
    {
        RunLoop::Instance().RunUntilIdle();
        MacEngineFixture::TearDown();
    }

    // Runs the loop, a millisecond of the hand clock a pass, so that what waits for the next turn of the loop runs.
    bool Settle(const std::function<bool()>& done)
    {
        using namespace std::chrono_literals;
        return RunUntil([&] {
            clock.Advance(1ms);
            return done();
        });
    }

    OBHandClock clock;
    StClockSubstitute substitute{clock};
};
