// The application's run loop over Qt's: one pass at a time, so that modal loops nest by running passes.
// A pass delivers Qt's pending events (waiting for one if asked) and then fires the scheduler's due timers.
#pragma once

#include "Core/Common/base/OBClock.h"
#include "platform/toolbox/Events.h"

#include <chrono>
#include <functional>
#include <optional>
#include <memory>
#include <vector>

class RunLoop {
public:
    enum class Wait { No, ForEvents };
    // Held input stays queued until a later pass delivers it.
    enum class Input { Deliver, Hold };
    // Answers true to keep the event from its widget.
    using InputListener = std::function<bool(const EventRecord&)>;

    // Needs a running QApplication.
    static RunLoop& Instance();
    ~RunLoop();

    // With Wait::ForEvents and nothing due, blocks until an event arrives or the next timer (or
    // `longest`, when given) falls due. True when the pass did any work.
    bool RunPass(Wait wait, std::optional<std::chrono::milliseconds> longest = std::nullopt, Input input = Input::Deliver);
    // Runs passes, each followed by `afterPass`, without ever waiting, until a pass does nothing;
    // tests advance a hand clock and call this. Throws OBException when work never stops coming.
    void RunUntilIdle(const std::function<void()>& afterPass = {});
    // Runs passes that hold the user's input back until `done` answers true or the application clock reaches
    // `deadline`; answers done().
    bool WaitUntil(const std::function<bool()>& done, OBClock::Time deadline);

    // Every key and mouse-button event, as a record, before its widget gets it.
    using ListenerID = int;
    ListenerID AddInputListener(InputListener listener);
    void RemoveInputListener(ListenerID listener);

private:
    RunLoop();
    bool NoteInput(const EventRecord& record);

    class InputFilter;
    class StNestedPass;
    std::unique_ptr<InputFilter> mFilter;
    // How many passes are running, one inside another.
    int mDepth = 0;
    std::vector<std::pair<ListenerID, InputListener>> mListeners;
    ListenerID mNextListener = 1;
};
