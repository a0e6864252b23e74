/*
 * Registers the main bundle's layouts with the shared OMCNibManager at start-up and supplies menu
 * bars made from them. MakeMenuBar only installs a callback; the menus are created by name each
 * time it runs, so the layouts must be registered by then.
 */
#include "Core/Macintosh/base/OMApp.h"

#include "Core/Common/prefs/OBAppPrefs.h"
#include "Core/Macintosh/base/OMFontMenuMgr.h"
#include "Core/Macintosh/base/OMRecentOpenedMgr.h"
#include "carbon-wrappers/OMCNibManager.h"
#include "platform/toolbox/Bundles.h"

namespace {

// The application's menus, in menu-bar order, as the layouts name them.
const char* const kMenuBarMenus[] = {"Ombrel", "File", "Edit", "View", "Font", "Size", "Format",
                                     "Elements", "Script", "Reports", "Window"};

std::string NameWithoutExtension(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // "/a/Main.json" gives "Main"; a name without a dot is kept whole, as the failed search
    // returns npos.
    return name.substr(0, name.rfind('.'));
}

} // namespace

OMApp* OMApp::sInstance = nullptr;

OMApp::OMApp()
{
    // During construction this runs OMApp's own version, even if a subclass overrides it.
    LoadNibs();
    sInstance = this;
}

OMApp::~OMApp()
{
    if (sInstance == this)
        sInstance = nullptr;
}

void OMApp::LoadNibs()
{
    const CFArrayRef layouts = CFBundleCopyResourceURLsOfType(CFBundleGetMainBundle(), CFSTR("json"), CFSTR("layouts"));
    if (!layouts)
        return;
    for (CFIndex i = 0; i < CFArrayGetCount(layouts); ++i) {
        const auto url = static_cast<CFURLRef>(CFArrayGetValueAtIndex(layouts, i));
        const CFStringRef name = CFStringCreateWithCString(kCFAllocatorDefault, NameWithoutExtension(CFURLGetFileSystemPath(url)).c_str(),
                                                           kCFStringEncodingMacRoman);
        OMCNibManager::Instance().AddNib(name);
        CFRelease(name);
    }
    // The copied array belongs to this method, while the URLs read from it belong to the array.
    CFRelease(layouts);
}

void OMApp::MakeMenuBar()
{
    GetMenuBar().SetMenuSource([this] {
        std::vector<MenuRef> menus;
        for (const char* name : kMenuBarMenus) {
            const MenuRef menu = OMCNibManager::Instance().CreateMenuByName(name);
            // A menu the layouts lack is left out, and the rest keep their order.
            if (!menu)
                continue;
            if (GetMenuID(menu) == kOMFontMenuID)
                OMFontMenuMgr(menu, OBAppPrefs::Instance().mWysiwygFontMenu);
            menus.push_back(menu);
        }
        // Runs before CompleteMenuBar, so it sees only the layouts' menus.
        OMRecentOpenedMgr::InstallMenuHandler(menus);
        CompleteMenuBar(menus);
        return menus;
    });
}
