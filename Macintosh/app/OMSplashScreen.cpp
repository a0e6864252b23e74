/*
 * Puts up a window from the layout and runs the event loop itself until a click or key dismisses
 * it, so the caller is blocked meanwhile. A temporary input listener sets a local flag that the
 * loop watches. Construction can end without a window, and ShowUntilDismissed needs one, so IsMade
 * has to be true before it is called.
 */
#include "Macintosh/app/OMSplashScreen.h"

#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/RunLoop.h"

namespace {

constexpr SInt32 kVersionCaption = 3;
constexpr unsigned char kReturnCharacter = '\r';
constexpr unsigned char kEnterCharacter = 3;
constexpr unsigned char kEscapeKeyCharacter = 27;

bool IsDismissKey(const EventRecord& event)
{
    const unsigned char character = GetEventCharacter(event);
    return character == kReturnCharacter || character == kEnterCharacter || character == kEscapeKeyCharacter;
}

} // namespace

OMSplashScreen::OMSplashScreen(LCommander* superCommander)
{
    if (const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Splash Screen"), CFSTR("Windows")))
        mWindow = std::make_shared<OMCNibWindow>(window, superCommander);
}

void OMSplashScreen::ShowUntilDismissed()
{
    // Made before Show, while the earlier window is still the active one.
    const StRestoreActiveWindow restore;
    OMCStaticText(mWindow->GetMacWindow(), kVersionCaption).SetText(OMCBundle().GetInfoString(CFSTR("CFBundleGetInfoString")));
    mWindow->Show();
    bool dismissed = false;
    RunLoop& loop = RunLoop::Instance();
    // The listener holds a reference to the local flag, so it must be removed before this method
    // returns or throws.
    const RunLoop::ListenerID listener = loop.AddInputListener([&dismissed](const EventRecord& event) {
        if (event.what == mouseDown || ((event.what == keyDown || event.what == autoKey) && IsDismissKey(event)))
            dismissed = true;
        // Nothing behind the box hears a click or a key while it is up.
        return event.what == mouseDown || event.what == keyDown || event.what == autoKey || event.what == keyUp;
    });
    try {
        while (!dismissed)
            loop.RunPass(RunLoop::Wait::ForEvents);
    } catch (...) {
        loop.RemoveInputListener(listener);
        throw;
    }
    loop.RemoveInputListener(listener);
}
