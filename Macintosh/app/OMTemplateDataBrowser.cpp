/*
 * Turns certain keys and double clicks in the list into messages for its listeners; other keys go
 * on to the base browser.
 */
#include "Macintosh/app/OMTemplateDataBrowser.h"

namespace {

constexpr unsigned char kTemplateReturn = 13;
constexpr unsigned char kTemplateEnter = 3;

} // namespace

bool OMTemplateDataBrowser::HandleKeyPress(const EventRecord& keyEvent)
{
    const unsigned char character = GetEventCharacter(keyEvent);
    if (character == kTemplateReturn || character == kTemplateEnter) {
        BroadcastMessage(msg_OK, nullptr);
        return true;
    }
    if (IsUserCancelKey(keyEvent)) {
        BroadcastMessage(msg_Close, nullptr);
        return true;
    }
    return LDataBrowser::HandleKeyPress(keyEvent);
}

void OMTemplateDataBrowser::ItemsDoubleClicked()
{
    // The base class deals with the double click first, so listeners hear OK only after that.
    LDataBrowser::ItemsDoubleClicked();
    BroadcastMessage(msg_OK, nullptr);
}
