/*
 * Checks two attachments that meet input before or beside the commander it is meant for. Keys go
 * through ProcessKeyPress, so the capitals attachment has its turn before Field records what is
 * left. The idle timer hangs on the application and is read against a clock moved by hand.
 */
#include "Core/Common/base/OBClock.h"
#include "Core/Macintosh/base/OMIdleTimer.h"
#include "Core/Macintosh/controls/OMKeyUpperCaseAttachment.h"
#include "platform/framework/LApplication.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

class Field : public LCommander {
public:
    using LCommander::LCommander;
    bool HandleKeyPress(const EventRecord& event) override
    {
        typed += static_cast<char>(GetEventCharacter(event));
        return true;
    }
    std::string typed;
};

EventRecord KeyDown(unsigned char character)
{
    EventRecord event;
    event.what = keyDown;
    event.message = character;
    return event;
}

} // namespace

TEST(OMKeyUpperCaseAttachment, PlainLettersBecomeCapitalsAndNothingElseChanges)
{
    LApplication application;
    Field field(&application);
    field.AddAttachment(std::make_unique<OMKeyUpperCaseAttachment>());
    // The letters a, z rise to A, Z, while Q, 7 and the byte above 0x7F must arrive as they were
    // typed.
    for (const unsigned char character : std::string("azQ7\x8E")) // 0x8E: e acute
        field.ProcessKeyPress(KeyDown(character));
    EXPECT_EQ(field.typed, "AZQ7\x8E");
}

TEST(OMIdleTimer, CountsTicksSinceTheLastKeyOrClickButNotOtherEvents)
{
    OBHandClock clock;
    const StClockSubstitute substitute(clock);
    LApplication application;
    application.AddAttachment(std::make_unique<OMIdleTimer>());
    QWidget window;
    window.show();

    clock.Advance(10s);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    // Goes to the native window, which a widget has only once it is shown, so the press travels
    // through Qt's own delivery.
    QCoreApplication::sendEvent(window.windowHandle(), &press);
    EXPECT_EQ(OMIdleTimer::TicksSinceLastActivity(), 0u);

    clock.Advance(1s);
    EventRecord update;
    update.what = updateEvt;
    application.ExecuteAttachments(msg_Event, &update);
    // One second is 60 ticks; the update event did not restart the count.
    EXPECT_EQ(OMIdleTimer::TicksSinceLastActivity(), 60u);
}
