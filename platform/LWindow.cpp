/*
 * Ties a toolbox window to a tree of panes and to the command chain. Panes draw into an off-screen
 * image the size of the content, which is then copied to the window's own image. Window events
 * arrive through HandleWindowEvent, while mouse presses come through a Qt event filter and go to
 * the deepest pane hit. The object owns the window: its destructor detaches both hooks and then
 * disposes of it.
 */
#include "platform/LWindow.h"

#include "Core/Common/OBException.h"
#include "platform/LMenuBar.h"
#include "platform/QtEvents.h"

#include <QEvent>
#include <QImage>
#include <QMenuBar>
#include <QPainter>
#include <QWidget>

#include <iterator>

namespace {

// Moves the content bounds to a zero origin, in the order top, left, bottom, right: content from
// top 50, left 20 to bottom 350, right 420 becomes {0, 0, 300, 400}.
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
    // Returning true ends Qt's handling of the press; a press that yields no event record
    // continues on its normal way.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != &mWidget || event->type() != QEvent::MouseButtonPress)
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

constexpr EventTypeSpec kWindowEvents[] = {
    {kEventClassWindow, kEventWindowDrawContent},
    {kEventClassWindow, kEventWindowBoundsChanged},
    {kEventClassWindow, kEventWindowActivated},
    {kEventClassWindow, kEventWindowClose},
};

} // namespace

LWindow::LWindow(WindowRef window, LCommander* superCommander)
    : LView(ContentFrame(window)), LCommander(superCommander), mWindow(window)
{
    OB_ASSERT(window, "platform/LWindow");
    // Creates the drawing port, which has to exist before the handler installed below can receive
    // a draw event.
    ContentResized();
    if (!IsWindowVisible(window))
        LView::Hide();
    InstallEventHandler(GetWindowEventTarget(window), HandleWindowEvent, std::size(kWindowEvents), kWindowEvents,
                        this, &mHandler);
    QWidget* widget = GetWindowWidget(window);
    mClickFilter = std::make_unique<ContentClickFilter>(*this, *widget);
    widget->installEventFilter(mClickFilter.get());
}

LWindow::~LWindow()
{
    // The menus go with their bar, after the current event: that may be the choice of one of
    // their own items.
    for (MenuRef menu : mMenus)
        SetMenuFocusAction(menu, {});
    // The filter and the handler both refer to this object, so they are detached while the window
    // still exists.
    GetWindowWidget(mWindow)->removeEventFilter(mClickFilter.get());
    RemoveEventHandler(mHandler);
    DisposeWindow(mWindow);
}

void LWindow::Show()
{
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

// Gives the window its own set of menus. Once it has them, further calls do nothing, and an empty
// set adds no bar.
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
    // The lambda copies the menu list instead of using the member, because the bar can be
    // destroyed after this object. It gives back the counts that came with MakeMenus.
    QObject::connect(bar, &QObject::destroyed, [menus = mMenus] {
        for (MenuRef menu : menus)
            ReleaseMenu(menu);
    });
    SetWindowMenuBar(mWindow, bar);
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
    const Drawing::Point point{port.mX, port.mY};
    // A click that hits no sub-pane goes to the window's own view.
    LPane* hit = FindDeepSubPaneContaining(point);
    (hit ? hit : this)->Click(event, point);
}

void LWindow::DrawPanes()
{
    Drawing::Port& port = *mPort;
    const Drawing::PortState saved = port.GetState();
    port.SetOrigin({0, 0});
    port.SetClip(Drawing::Region(port.GetBounds()));
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect(port.GetBounds());
    // The saved state returns before the panes draw, so the white colour, origin and clip used for
    // the background do not carry over to them.
    port.SetState(saved);
    Draw(port, Drawing::Region(port.GetBounds()));
}

OBGenericRect<int> LWindow::GetStructureBounds() const
{
    Rect bounds;
    GetWindowBounds(mWindow, kWindowStructureRgn, &bounds);
    return OBGenericRect<int>(bounds);
}

void LWindow::InvalidateRect(const OBGenericRect<int>& /*rect*/)
{
    // The toolbox window draws its whole content at once.
    DrawControls(mWindow);
}

void LWindow::ContentResized()
{
    const Drawing::Rect frame = ContentFrame(mWindow);
    SetFrame(frame);
    // The new image replaces the old one along with its contents, so the panes have to be drawn
    // again before it is copied to the window.
    mPort = std::make_unique<Drawing::ImagePort>(frame.Width(), frame.Height());
}

OSStatus LWindow::HandleWindowEvent(EventHandlerCallRef /*next*/, EventRef event, void* window)
{
    auto& self = *static_cast<LWindow*>(window);
    switch (GetEventKind(event)) {
    case kEventWindowBoundsChanged:
        self.ContentResized();
        // Size and activation changes are only observed here, so they are reported as not handled;
        // closing and drawing are reported as done.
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
    // Drawing is the one registered kind without a case of its own, so it arrives here.
    self.DrawPanes();
    QPainter(&GetWindowPortImage(self.mWindow)).drawImage(0, 0, self.mPort->GetImage());
    return noErr;
}
