#include "platform/framework/LWindow.h"

#include "Core/Common/base/OBException.h"
#include "platform/framework/LMenuBar.h"
#include "platform/toolbox/QtEvents.h"

#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <iterator>
#include <unordered_set>
#include <utility>

namespace {

Drawing::Rect ContentFrame(WindowRef window)
{
    Rect bounds;
    GetWindowBounds(window, kWindowContentRgn, &bounds);
    return {0, 0, bounds.bottom - bounds.top, bounds.right - bounds.left};
}

// Clicks on the window's own surface, not taken by a control, go to the panes.
class ContentClickFilter : public QObject {
public:
    ContentClickFilter(LWindow& window, QWidget& widget) : mWindow(window), mWidget(widget) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &mWidget && event->type() == QEvent::MouseMove) {
            const QPoint global = static_cast<QMouseEvent*>(event)->globalPosition().toPoint();
            mWindow.AdjustMouseInContent(mWindow.GlobalToPort({global.x(), global.y()}));
            return false;
        }
        // Qt gives the second press of a double click as a double click alone; it is a press all the same.
        const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
        if (watched != &mWidget || !press)
            return false;
        if (const auto record = MakeEventRecord(*event)) {
            mWindow.ClickInContent(*record);
            return true;
        }
        return false;
    }

private:
    LWindow& mWindow;
    QWidget& mWidget;
};

// The parts of the rectangle outside the hole.
Drawing::Region Outside(const Drawing::Rect& rect, const Drawing::Rect& hole)
{
    const int top = std::max(rect.top, hole.top);
    const int bottom = std::min(rect.bottom, hole.bottom);
    if (top >= bottom || std::max(rect.left, hole.left) >= std::min(rect.right, hole.right))
        return Drawing::Region(rect);
    Drawing::Region rest;
    for (const Drawing::Rect& part : {Drawing::Rect{rect.top, rect.left, top, rect.right},
                                      Drawing::Rect{bottom, rect.left, rect.bottom, rect.right},
                                      Drawing::Rect{top, rect.left, bottom, std::min(hole.left, rect.right)},
                                      Drawing::Rect{top, std::max(hole.right, rect.left), bottom, rect.right}})
        if (!part.IsEmpty())
            rest.Unite(Drawing::Region(part));
    return rest;
}

constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassWindow, kEventWindowDrawContent},
    {kEventClassWindow, kEventWindowBoundsChanged},
    {kEventClassWindow, kEventWindowActivated},
    {kEventClassWindow, kEventWindowClose},
};

constexpr EventTypeSpec kWheelEvents[] = {{kEventClassMouse, kEventMouseWheelMoved}};

// The windows that framework windows own; other toolbox windows keep other objects in their reference constant.
std::unordered_set<WindowRef>& FrameworkWindows()
{
    static std::unordered_set<WindowRef> windows;
    return windows;
}

} // namespace

LWindow::LWindow(WindowRef window, LCommander* superCommander)
    : LView(ContentFrame(window)), LCommander(superCommander), mWindow(window)
{
    OB_ASSERT(window, "platform/LWindow");
    SetWRefCon(window, this);
    FrameworkWindows().insert(window);
    // The window shows the port itself: a copy of it in the window would be a second image of every window.
    SetWindowPortImageSource(window, [this]() -> QImage& { return Port().GetImage(); });
    ContentResized();
    if (!IsWindowVisible(window))
        LView::Hide();
    InstallEventHandler(GetWindowEventTarget(window), HandleWindowEvent, std::size(kWindowEvents), kWindowEvents,
                        this, &mHandler);
    InstallEventHandler(GetWindowEventTarget(window), HandleWheelEvent, std::size(kWheelEvents), kWheelEvents, this,
                        &mWheelHandler);
    QWidget* widget = GetWindowWidget(window);
    mClickFilter = std::make_unique<ContentClickFilter>(*this, *widget);
    widget->installEventFilter(mClickFilter.get());
    widget->setMouseTracking(true);
}

LWindow::~LWindow()
{
    // The menus go with their bar, after the current event: that may be the choice of one of
    // their own items.
    for (MenuRef menu : mMenus)
        SetMenuFocusAction(menu, {});
    GetWindowWidget(mWindow)->removeEventFilter(mClickFilter.get());
    RemoveEventHandler(mWheelHandler);
    RemoveEventHandler(mHandler);
    SetWRefCon(mWindow, nullptr);
    SetWindowPortImageSource(mWindow, {});
    FrameworkWindows().erase(mWindow);
    DisposeWindow(mWindow);
}

LWindow* LWindow::FetchWindowObject(WindowRef window)
{
    return FrameworkWindows().count(window) != 0 ? static_cast<LWindow*>(GetWRefCon(window)) : nullptr;
}

void LWindow::Show()
{
    // What changed while hidden was not invalidated.
    mWholeInvalid = true;
    LView::Show();
    ShowWindow(mWindow);
}

void LWindow::Hide()
{
    HideWindow(mWindow);
    LView::Hide();
}

void LWindow::Select()
{
    SelectWindow(mWindow);
    Activate();
}

void LWindow::InstallMenuBar(const LMenuBar& menuBar)
{
    if (!mMenus.empty())
        return;
    mMenus = menuBar.MakeMenus();
    if (mMenus.empty())
        return;
    auto* bar = new QMenuBar;
    for (MenuRef menu : mMenus) {
        SetMenuFocusAction(menu, [this] { Select(); });
        bar->addMenu(GetMenuQMenu(menu));
    }
    QObject::connect(bar, &QObject::destroyed, [menus = mMenus] {
        for (MenuRef menu : menus)
            ReleaseMenu(menu);
    });
    SetWindowMenuBar(mWindow, bar);
}

MenuRef LWindow::FetchMenu(MenuID id) const
{
    for (MenuRef menu : mMenus)
        if (MenuRef found = FindMenuWithID(menu, id))
            return found;
    return nullptr;
}

void LWindow::UpdateMenuTitles() const
{
    for (MenuRef menu : mMenus)
        UpdateMenuTitleStatus(menu);
}

bool LWindow::ObeyCommand(CommandT command, void* parameter)
{
    if (command != cmd_Close)
        return LCommander::ObeyCommand(command, parameter);
    AttemptClose();
    return true;
}

void LWindow::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, UInt16& mark, std::string& name)
{
    if (command == cmd_Close)
        enabled = true;
    else
        LCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void LWindow::ClickInContent(const EventRecord& event)
{
    const OBGenericPoint<int> port = GlobalToPort({event.where.h, event.where.v});
    // Each view on the way sees the click before the pane it hits, as a split view must to activate a panel.
    Click(event, {port.mX, port.mY});
}

void LWindow::AdjustMouseInContent(const OBGenericPoint<int>& portPoint)
{
    const Drawing::Point point{portPoint.mX, portPoint.mY};
    if (LPane* hit = FindDeepSubPaneContaining(point)) {
        const OBGenericPoint<int> local = hit->PortToLocal(portPoint);
        hit->AdjustMouseSelf({local.mX, local.mY});
    }
}

bool LWindow::WheelInContent(Drawing::Point portPoint, EventRef wheelEvent)
{
    for (LPane* pane = FindDeepSubPaneContaining(portPoint); pane; pane = pane->GetSuperView()) {
        auto* host = dynamic_cast<LAttachable*>(pane);
        if (host && !host->ExecuteAttachments(msg_ScrollWheel, wheelEvent))
            return true;
    }
    return false;
}

void LWindow::DrawPanes()
{
    mInvalid = {};
    Drawing::Port& port = Port();
    const Drawing::PortState saved = port.GetState();
    port.SetOrigin({0, 0});
    port.SetClip(Drawing::Region(port.GetBounds()));
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect(port.GetBounds());
    port.SetState(saved);
    Draw(port, Drawing::Region(port.GetPortBounds()));
    RepaintWindowWidgetsOver(mWindow, Drawing::Region(port.GetPortBounds()));
}

void LWindow::ShowPort()
{
    // A hidden window shows nothing: it is drawn whole when it next paints, and holds no image meanwhile.
    if (!IsWindowVisible(mWindow)) {
        mWholeInvalid = true;
        return;
    }
    ShowWindowPortImage(mWindow);
}

OBGenericRect<int> LWindow::GetStructureBounds() const
{
    Rect bounds;
    GetWindowBounds(mWindow, kWindowStructureRgn, &bounds);
    return OBGenericRect<int>(bounds);
}

void LWindow::InvalidateRect(const OBGenericRect<int>& rect)
{
    const Drawing::Rect invalid{rect.Top(), rect.Left(), rect.Bottom(), rect.Right()};
    mInvalid.Unite(Drawing::Region(invalid));
    InvalWindowRect(mWindow, Rect{static_cast<short>(invalid.top), static_cast<short>(invalid.left),
                                  static_cast<short>(invalid.bottom), static_cast<short>(invalid.right)});
}

void LWindow::DrawInvalidPanes()
{
    Drawing::Region invalid = std::exchange(mInvalid, {});
    invalid.Intersect(Drawing::Region(Port().GetPortBounds()));
    if (invalid.IsEmpty())
        return;
    Drawing::Port& port = Port();
    // White under a pane that fills its frame would only be painted over.
    Drawing::Region white = invalid;
    for (const Drawing::Rect& filled : FilledFrames()) {
        Drawing::Region rest;
        for (const Drawing::Rect& rect : white.Rects())
            rest.Unite(Outside(rect, filled));
        white = rest;
    }
    if (!white.IsEmpty()) {
        const Drawing::PortState saved = port.GetState();
        port.SetOrigin({0, 0});
        port.SetClip(white);
        port.SetForeColor(Drawing::kWhite);
        port.PaintRect(port.GetBounds());
        port.SetState(saved);
    }
    Draw(port, invalid);
    RepaintWindowWidgetsOver(mWindow, invalid);
}

// Made when first drawn in, it draws where the window says: while the window shows, straight into the toolkit's
// image of it, which it then shows as drawn; one pixel while hidden, as the window is drawn whole when it shows. It
// stays the same port throughout, for whoever keeps it.
Drawing::ImagePort& LWindow::Port()
{
    if (!mPort) {
        mPort = std::make_unique<Drawing::ImagePort>(1, 1);
        mPort->DrawInto([window = mWindow] { return GetWindowPortPixels(window); });
    }
    return *mPort;
}

void LWindow::ContentResized()
{
    mWholeInvalid = true;
    const Drawing::Rect frame = ContentFrame(mWindow);
    const Drawing::Rect old = GetFrame();
    SetFrame(frame);
    AdaptSubPanes(frame.Width() - old.Width(), frame.Height() - old.Height(), false);
}

OSStatus LWindow::HandleWheelEvent(EventHandlerCallRef /*next*/, EventRef event, void* window)
{
    auto& self = *static_cast<LWindow*>(window);
    HIPoint location{0.0, 0.0};
    GetEventParameter(event, kEventParamMouseLocation, typeHIPoint, nullptr, sizeof(location), nullptr, &location);
    // The location is the widget's; the port lies below the menu bar.
    const int contentTop = GetWindowWidget(self.mWindow)->height() - self.GetFrame().Height();
    const Drawing::Point point{static_cast<int>(location.x), static_cast<int>(location.y) - contentTop};
    return self.WheelInContent(point, event) ? noErr : eventNotHandledErr;
}

OSStatus LWindow::HandleWindowEvent(EventHandlerCallRef /*next*/, EventRef event, void* window)
{
    auto& self = *static_cast<LWindow*>(window);
    switch (GetEventKind(event)) {
    case kEventWindowBoundsChanged:
        self.ContentResized();
        return eventNotHandledErr;
    case kEventWindowActivated:
        self.Activate();
        return eventNotHandledErr;
    case kEventWindowClose:
        self.AttemptClose();
        return noErr;
    default:
        break;
    }
    // Only what was invalidated is drawn again, everything after a new size or a show, or into new pixels. A paint
    // the window system asks for by itself, such as for a control that changed, shows the port as it stands, but
    // for what lies under the window's own widgets, which draw over it.
    if (self.Port().Follow())
        self.mWholeInvalid = true;
    self.mInvalid.Unite(GetWindowContentBeneathWidgets(self.mWindow));
    if (!self.mWholeInvalid && !self.mInvalid.IsEmpty())
        self.DrawInvalidPanes();
    else if (std::exchange(self.mWholeInvalid, false))
        self.DrawPanes();
    return noErr;
}
