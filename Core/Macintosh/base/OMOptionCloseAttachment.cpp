/*
 * Turns the close command's key typed with Option into a close of several windows. ExecuteSelf
 * recognises the key, CloseWindows picks the windows, and FrontDocumentWindow finds the one whose
 * kind decides. The host handles the event as well unless the windows were closed here.
 */
#include "Core/Macintosh/base/OMOptionCloseAttachment.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LApplication.h"

#include <algorithm>

OMOptionCloseAttachment::OMOptionCloseAttachment(bool allWindows, DocumentWindows windows)
    : LAttachment(msg_AnyMessage, true), mAllWindows(allWindows), mWindows(std::move(windows))
{
}

void OMOptionCloseAttachment::ExecuteSelf(MessageT message, void* parameter)
{
    // Set anew for each message, since an earlier close left it false.
    SetExecuteHost(true);
    if (message != msg_Event)
        return;
    const auto& event = *static_cast<const EventRecord*>(parameter);
    if ((event.modifiers & optionKey) == 0)
        return;
    // Option is masked out of a copy so that the menu bar can match the plain close key.
    EventRecord plain = event;
    plain.modifiers &= ~optionKey;
    LApplication* application = LApplication::GetCurrent();
    if (!application || LCommander::GetTarget() == nullptr || application->GetMenuBar().FindKeyCommand(plain) != cmd_Close)
        return;
    CloseWindows();
    SetExecuteHost(false);
}

LWindow* OMOptionCloseAttachment::FrontDocumentWindow(const std::vector<LWindow*>& windows) const
{
    // Climbs from the target, so a target inside a pane still leads to the window around it.
    for (LCommander* commander = LCommander::GetTarget(); commander; commander = commander->GetSuperCommander())
        if (auto* window = dynamic_cast<LWindow*>(commander);
            window && std::find(windows.begin(), windows.end(), window) != windows.end())
            return window;
    return nullptr;
}

void OMOptionCloseAttachment::CloseWindows()
{
    // A copy: closing changes the documents' list.
    const std::vector<LWindow*> windows = mWindows();
    const LWindow* front = FrontDocumentWindow(windows);
    OB_ASSERT(front != nullptr, "Core/Macintosh/OMOptionCloseAttachment");
    // Read before the loop, which may close the front window itself.
    const SInt32 frontKind = front->GetUserCon();
    for (auto window = windows.rbegin(); window != windows.rend(); ++window)
        if (mAllWindows || (*window)->GetUserCon() == frontKind)
            (*window)->AttemptClose();
}
