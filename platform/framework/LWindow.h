// The framework's window: the root view of a toolbox window's panes and a commander. It owns the
// toolbox window, draws its panes into its port whenever the window draws, and hands a click in
// its content to the pane hit.
#pragma once

#include "platform/framework/LCommander.h"
#include "platform/framework/LView.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/toolbox/Menus.h"

#include <memory>
#include <vector>

class LMenuBar;
class QObject;

class LWindow : public LView, public LCommander, public OBSurfaceWindow {
public:
    // Adopts the window, which goes with this object; the view's frame is the window's content.
    LWindow(WindowRef window, LCommander* superCommander);
    ~LWindow() override;

    WindowRef GetMacWindow() const { return mWindow; }
    // The framework window of a toolbox window; null for one that has none.
    static LWindow* FetchWindowObject(WindowRef window);
    LWindow* GetWindow() const override { return const_cast<LWindow*>(this); }

    void Show() override;
    void Hide() override;
    // Brings the window to the front and makes its branch of the commander chain the target.
    void Select();
    // A bar of the application's menus across the top of the window; its menus ask and command
    // this window's branch of the commander chain. Nothing when the application has no menus.
    void InstallMenuBar(const LMenuBar& menuBar);
    // The menu of the window's bar, or a submenu of one, that has the ID; null when none.
    MenuRef FetchMenu(MenuID id) const;
    // Asks the status of the titles of the menus in the window's bar.
    void UpdateMenuTitles() const;

    // The close command and the close box run AttemptClose, which closes when nothing objects.
    bool ObeyCommand(CommandT command, void* parameter) override;
    void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name) override;
    virtual void AttemptClose() { DoClose(); }
    // Hides the window: its owner decides when the object goes.
    virtual void DoClose() { Hide(); }
    // Makes the window's branch of the commander chain the target again.
    virtual void Activate() { RestoreTarget(); }

    // A mouse-down record, its location in global coordinates.
    void ClickInContent(const EventRecord& event);
    // The mouse moved over the content with no button down: the pane under it sets the cursor.
    void AdjustMouseInContent(const OBGenericPoint<int>& portPoint);
    // The wheel turned over a port point: the nearest pane at or around the point whose attachments take the
    // wheel message scrolls. False when none took it.
    bool WheelInContent(Drawing::Point portPoint, EventRef wheelEvent);
    // Draws every visible pane into the port.
    void DrawPanes();
    // Shows the port as it stands, such as a caret that blinked, without drawing the panes again.
    void ShowPort();

    Drawing::Port* GetPort() override { return &Port(); }
    OBGenericRect<int> GetStructureBounds() const override;
    void InvalidateRect(const OBGenericRect<int>& rect) override;

private:
    static OSStatus HandleWindowEvent(EventHandlerCallRef next, EventRef event, void* window);
    static OSStatus HandleWheelEvent(EventHandlerCallRef next, EventRef event, void* window);
    void ContentResized();
    Drawing::ImagePort& Port();
    // Erases and draws again only the invalid region.
    void DrawInvalidPanes();

    WindowRef mWindow;
    std::unique_ptr<Drawing::ImagePort> mPort;
    EventHandlerRef mHandler = nullptr;
    EventHandlerRef mWheelHandler = nullptr;
    std::unique_ptr<QObject> mClickFilter;
    std::vector<MenuRef> mMenus;
    // What the next update draws again: only the invalidated rectangles, unless all of the content is due.
    Drawing::Region mInvalid;
    bool mWholeInvalid = true;
};
