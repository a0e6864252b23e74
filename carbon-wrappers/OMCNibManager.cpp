/*
 * Opens layouts by name and asks them, in the order they were added, until one yields the wanted
 * window or menu. AddNib keeps a reference only to a layout that holds windows or menus, and the
 * destructor disposes of those kept. The std::string overloads convert the name and pass it to the
 * CoreFoundation ones.
 */
#include "carbon-wrappers/OMCNibManager.h"

#include "carbon-wrappers/OMCRef.h"
#include "platform/toolbox/MacMemory.h"

OMCNibManager& OMCNibManager::Instance()
{
    static OMCNibManager manager;
    return manager;
}

WindowRef OMCNibManager::CreateWindowFromNib(CFStringRef windowName, CFStringRef nibName)
{
    return OMCNibManager(nibName).CreateWindow(windowName);
}

OMCNibManager::OMCNibManager(CFStringRef nibName, CFBundleRef bundle) : mBundle(bundle)
{
    if (nibName)
        AddNib(nibName);
}

// The temporary string lives until the delegated constructor has finished, and the name is used
// only during that time, by AddNib.
OMCNibManager::OMCNibManager(const std::string& nibName) : OMCNibManager(OMCString(nibName).Get()) {}

OMCNibManager::~OMCNibManager()
{
    for (IBNibRef nib : mNibs)
        DisposeNibReference(nib);
}

void OMCNibManager::AddNib(CFStringRef nibName)
{
    IBNibRef nib = nullptr;
    if (CreateNibReferenceWithCFBundle(mBundle, nibName, &nib) != noErr) {
        DebugStr("Could not create IBNibRef.");
        return;
    }
    // Views alone are the reanimator's, which opens the layout itself; kept here too, they would be held twice.
    if (!NibHoldsWindowsOrMenus(nib)) {
        DisposeNibReference(nib);
        return;
    }
    mNibs.push_back(nib);
}

WindowRef OMCNibManager::CreateWindow(CFStringRef windowName) const
{
    for (IBNibRef nib : mNibs) {
        WindowRef window = nullptr;
        // The leading :: reaches the toolbox function; without it, lookup would stop at the static
        // member of the same name.
        if (::CreateWindowFromNib(nib, windowName, &window) == noErr && window)
            return window;
    }
    return nullptr;
}

WindowRef OMCNibManager::CreateWindow(const std::string& windowName) const
{
    return CreateWindow(OMCString(windowName).Get());
}

MenuRef OMCNibManager::CreateMenu(CFStringRef menuName) const
{
    for (IBNibRef nib : mNibs) {
        MenuRef menu = nullptr;
        if (CreateMenuFromNib(nib, menuName, &menu) == noErr && menu)
            return menu;
    }
    return nullptr;
}

MenuRef OMCNibManager::CreateMenuByName(const std::string& menuName) const
{
    return CreateMenu(OMCString(menuName).Get());
}
