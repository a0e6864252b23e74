// Finds named windows and menus in an ordered list of open layout descriptions; the first that
// holds the name wins. The shared manager holds the layouts the application opens at start-up.
#pragma once

#include "platform/toolbox/Layouts.h"

#include <string>
#include <vector>

class OMCNibManager {
public:
    static OMCNibManager& Instance();
    // A temporary manager over one layout creates the window; the window stays with the caller.
    static WindowRef CreateWindowFromNib(CFStringRef windowName, CFStringRef nibName);

    // Opens the layout at once unless the name is null. A plug-in passes its own bundle.
    explicit OMCNibManager(CFStringRef nibName = nullptr, CFBundleRef bundle = CFBundleGetMainBundle());
    explicit OMCNibManager(const std::string& nibName);
    virtual ~OMCNibManager();
    OMCNibManager(const OMCNibManager&) = delete;
    OMCNibManager& operator=(const OMCNibManager&) = delete;

    // A layout that cannot be opened is reported and skipped; one without windows or menus is skipped.
    void AddNib(CFStringRef nibName);
    // Owned by the caller; null when no layout holds the name.
    WindowRef CreateWindow(CFStringRef windowName) const;
    WindowRef CreateWindow(const std::string& windowName) const;
    MenuRef CreateMenu(CFStringRef menuName) const;
    MenuRef CreateMenuByName(const std::string& menuName) const;

private:
    std::vector<IBNibRef> mNibs;
    CFBundleRef mBundle;
};
