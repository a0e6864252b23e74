/*
 * Supplies a window from the layout whose closing is turned into a request that the whole
 * application quit.
 */
#include "Macintosh/app/OMStartWindow.h"

#include "Core/Common/base/OBException.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "platform/toolbox/AppleEvents.h"
#include "platform/framework/LApplication.h"

OMStartWindow::OMStartWindow(LApplication& application) : LWindow(MakeWindow(), &application), mApplication(application)
{
}

void OMStartWindow::Show()
{
    // Most sessions never show this window: its menus are made when it first is.
    InstallMenuBar(mApplication.GetMenuBar());
    LWindow::Show();
}

// Static because it runs in the constructor's initializer list, before the base class exists;
// throwing here keeps LWindow from being built on a null window.
WindowRef OMStartWindow::MakeWindow()
{
    const WindowRef window = OMCNibManager::CreateWindowFromNib(CFSTR("Start"), CFSTR("Windows"));
    if (!window)
        throw OBException("The start window is missing from the program's installation", -1);
    return window;
}

void OMStartWindow::AttemptClose()
{
    mApplication.DoQuit(kAEAsk);
}
