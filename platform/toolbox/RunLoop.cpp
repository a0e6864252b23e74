#include "platform/toolbox/RunLoop.h"

#include "Core/Common/base/OBException.h"
#include "Core/Common/base/OBKey.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/Scheduler.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <optional>

namespace {

// Bounds RunUntilIdle: a loop that keeps making work is a fault to report, not to wait out.
constexpr int kMostPassesUntilIdle = 100000;

} // namespace

class RunLoop::InputFilter : public QObject {
public:
    explicit InputFilter(RunLoop& loop) : mLoop(loop) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Input reaches its window first and then each widget on its way; it counts once, at the window.
        if (watched->isWindowType())
            if (const auto record = MakeEventRecord(*event))
                return mLoop.NoteInput(*record);
        return false;
    }

private:
    RunLoop& mLoop;
};

class RunLoop::StNestedPass {
public:
    explicit StNestedPass(int& depth) : mDepth(depth) { ++mDepth; }
    ~StNestedPass() { --mDepth; }
    StNestedPass(const StNestedPass&) = delete;
    StNestedPass& operator=(const StNestedPass&) = delete;

private:
    int& mDepth;
};

RunLoop& RunLoop::Instance()
{
    static RunLoop loop;
    return loop;
}

RunLoop::RunLoop() : mFilter(std::make_unique<InputFilter>(*this))
{
    QCoreApplication::instance()->installEventFilter(mFilter.get());
}

RunLoop::~RunLoop()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(mFilter.get());
}

bool RunLoop::NoteInput(const EventRecord& record)
{
    if (record.what == keyDown || record.what == autoKey || record.what == keyUp)
        OBKey::NoteKeyState(GetEventKeyCode(record), record.what != keyUp);
    Scheduler::Instance().NoteUserActivity();
    const auto listeners = mListeners;
    for (const auto& [id, listener] : listeners)
        if (listener(record))
            return true;
    return false;
}

void RunLoop::RemoveInputListener(ListenerID listener)
{
    std::erase_if(mListeners, [listener](const auto& entry) { return entry.first == listener; });
}

RunLoop::ListenerID RunLoop::AddInputListener(InputListener listener)
{
    mListeners.emplace_back(mNextListener, std::move(listener));
    return mNextListener++;
}

bool RunLoop::RunPass(Wait wait, std::optional<std::chrono::milliseconds> longest, Input input)
{
    Scheduler& scheduler = Scheduler::Instance();
    QTimer wake;
    if (wait == Wait::ForEvents) {
        std::optional<OBClock::Time> until = scheduler.NextDue();
        if (longest)
            until = until ? std::min(*until, OBClock::Current() + *longest) : OBClock::Current() + *longest;
        const auto now = OBClock::Current();
        if (until && *until <= now)
            wait = Wait::No;
        else if (until) {
            wake.setSingleShot(true);
            wake.setTimerType(Qt::PreciseTimer);
            wake.start(static_cast<int>((*until - now).count()));
        }
    }
    QEventLoop::ProcessEventsFlags flags = wait == Wait::ForEvents ? QEventLoop::WaitForMoreEvents : QEventLoop::AllEvents;
    if (input == Input::Hold)
        flags |= QEventLoop::ExcludeUserInputEvents;
    const StNestedPass nested(mDepth);
    QCoreApplication::processEvents(flags);
    // What a handler let go of waits for the outermost pass: a pass nested in a handler (a modal dialog's, a wait
    // for the network) runs while that handler, and the menu or window it runs from, are still on the stack.
    if (mDepth == 1)
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return scheduler.FireDue();
}

void RunLoop::RunUntilIdle(const std::function<void()>& afterPass)
{
    for (int pass = 0; pass < kMostPassesUntilIdle; ++pass) {
        const bool worked = RunPass(Wait::No);
        if (afterPass)
            afterPass();
        if (!worked) {
            QCoreApplication::processEvents(QEventLoop::AllEvents);
            return;
        }
    }
    throw OBException("The event loop never became idle.", 0);
}

bool RunLoop::WaitUntil(const std::function<bool()>& done, OBClock::Time deadline)
{
    for (OBClock::Time now = OBClock::Current(); !done() && now < deadline; now = OBClock::Current())
        RunPass(Wait::ForEvents, deadline - now, Input::Hold);
    return done();
}
