/*
 * Makes the splash window from its nib and runs the event loop in place until a mouse press.
 */
#include "Macintosh/OMSplashScreen.h"

#include "carbon-wrappers/OMCBundle.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "platform/RunLoop.h"

namespace {

constexpr SInt32 kVersionCaption = 3;

} // namespace

OMSplashScreen::OMSplashScreen(LCommander* superCommander)
{
    if (const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Splash Screen"), CFSTR("Windows")))
        mWindow = std::make_shared<OMCNibWindow>(window, superCommander);
}

// Call only when IsMade() is true, as mWindow is used without a test.
void OMSplashScreen::ShowUntilClick()
{
    OMCStaticText(mWindow->GetMacWindow(), kVersionCaption).SetText(OMCBundle().GetInfoString(CFSTR("CFBundleGetInfoString")));
    mWindow->Show();
    bool pressed = false;
    RunLoop& loop = RunLoop::Instance();
    // The listener holds a reference to the local pressed, so it must be removed on both ways out,
    // return and throw. Events other than a press are passed on.
    const RunLoop::ListenerID listener = loop.AddInputListener([&pressed](const EventRecord& event) {
        if (event.what != mouseDown)
            return false;
        pressed = true;
        return true;
    });
    try {
        while (!pressed)
            loop.RunPass(RunLoop::Wait::ForEvents);
    } catch (...) {
        loop.RemoveInputListener(listener);
        throw;
    }
    loop.RemoveInputListener(listener);
}
