/*
 * Turns key presses in the print preview into page moves on the dialog, and decides for each key
 * whether the host still gets to handle it.
 */
#include "Macintosh/printing/LPageScrollAttachment.h"

#include "Macintosh/printing/OMPrintPreviewDialog.h"
#include "platform/toolbox/Events.h"
#include "platform/framework/LScrollBar.h"

namespace {

constexpr unsigned char kHomeKey = 1;
constexpr unsigned char kEndKey = 4;
constexpr unsigned char kPageUpKey = 11;
constexpr unsigned char kPageDownKey = 12;
constexpr unsigned char kUpArrowKey = 30;
constexpr unsigned char kDownArrowKey = 31;
// Past any document's last page, which the dialog holds it to.
constexpr std::int32_t kBeyondLastPage = 100000;

} // namespace

LPageScrollAttachment::LPageScrollAttachment(OMPrintPreviewDialog& dialog)
    : LAttachment(msg_KeyPress, true), mDialog(dialog)
{
}

void LPageScrollAttachment::ExecuteSelf(MessageT /*message*/, void* parameter)
{
    // The flag stays set between calls, so it is set anew for each key: navigation keys are used
    // up here, and the default case hands others back to the host.
    SetExecuteHost(false);
    switch (GetEventCharacter(*static_cast<const EventRecord*>(parameter))) {
    case kHomeKey: mDialog.ShowPage(0); break;
    // The dialog brings this number down to its last page, so the page count is not needed here.
    case kEndKey: mDialog.ShowPage(kBeyondLastPage); break;
    case kPageUpKey:
    case kUpArrowKey: mDialog.ScrollBy(kControlUpButtonPart); break;
    case kPageDownKey:
    case kDownArrowKey: mDialog.ScrollBy(kControlDownButtonPart); break;
    default: SetExecuteHost(true); break;
    }
}
