/*
 * Turns progress notifications into calls on the display's virtual operations. Construction
 * subscribes the display and destruction unsubscribes it, so posters need not know which displays
 * are open.
 */
#include "Core/Common/questions/OBProgressDialog.h"

#include "Core/Common/questions/OBProgressMessages.h"

using namespace OBProgressMessages;

OBProgressInterface::OBProgressInterface()
{
    OBNotificationCenter& center = OBNotificationCenter::Instance();
    // The null sender stands for any sender.
    for (const std::string& name : {kStartProgress, kIncrementProgress, kStopProgress})
        center.AddObserver(this, name, nullptr);
}

OBProgressInterface::~OBProgressInterface()
{
    OBNotificationCenter::Instance().RemoveObserver(this, {});
}

void OBProgressInterface::Notify(const OBNotification& notification)
{
    const std::string name = notification.GetName();
    if (name == kStartProgress) {
        // The name alone does not prove the message's class, so the cast guards the reads.
        if (const auto* start = dynamic_cast<const OBStartProgressMessage*>(notification.GetMessage())) {
            StartRange(start->GetRange());
            // Shown even when empty, unlike the text of an increment.
            ShowText(start->GetText());
        }
    } else if (name == kIncrementProgress) {
        if (const auto* increment = dynamic_cast<const OBIncrementProgressMessage*>(notification.GetMessage())) {
            AddProgress(increment->GetAmount());
            if (!increment->GetText().empty())
                ShowText(increment->GetText());
        }
    } else if (name == kStopProgress) {
        // Needs nothing from the message, so its class is not checked.
        Finish();
    }
}
