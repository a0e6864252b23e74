/*
 * Wraps a frame widget that holds an optional menu bar and, below it, the content widget the
 * controls live in. Event filters on the two widgets turn Qt's events into the virtual handlers,
 * while sizes set by code go through LayOut, which keeps frame, bar and content in step. Opening
 * happens once, before the first show; closing asks CancelClose, raises Closed and hides the
 * frame. A shared window is then moved to a list of closed ones and destroyed from a scheduler
 * callback, when no modal loop of its own is still on the stack.
 */
#include "platform/rbframework/Window.h"

#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/Scheduler.h"
#include "platform/rbframework/ContainerControl.h"
#include "platform/rbframework/MenuBar.h"
#include "platform/rbframework/PushButton.h"
#include "platform/rbframework/RBApplication.h"
#include "platform/rbframework/RBDrop.h"
#include "platform/rbframework/RBEventFilter.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <map>
#include <vector>

namespace {

// Keys that type nothing, as the page keys, reach the window as the characters the old system gave them.
std::string KeyText(const QKeyEvent& key)
{
    // Text from Qt wins; otherwise the character is cut out of the event record's message with
    // charCodeMask. A key with neither gives an empty string, which still reaches KeyDown.
    if (!key.text().isEmpty())
        return ToRoman(key.text());
    const std::optional<EventRecord> record = MakeKeyEventRecord(key);
    return record ? std::string(1, static_cast<char>(record->message & charCodeMask)) : std::string();
}

// The longest wait handed to one pass of the modal loop, which tests mClosed again after each
// pass.
constexpr std::chrono::milliseconds kLongestModalWait{50};

// Never destroyed: a window still open at exit must not outlive the application's widgets' ending.
std::map<std::type_index, std::unique_ptr<Window>>& SharedWindows()
{
    static auto& windows = *new std::map<std::type_index, std::unique_ptr<Window>>;
    return windows;
}

// Shared windows that closed, ended at the next pass once no modal loop of theirs runs.
std::vector<std::unique_ptr<Window>>& ClosedWindows()
{
    static auto& windows = *new std::vector<std::unique_ptr<Window>>;
    return windows;
}

// Filled by the constructor and emptied by the destructor, so a window that has closed but is not
// yet destroyed is still listed; CloseAll therefore tests mClosed too.
std::vector<Window*>& OpenWindows()
{
    static std::vector<Window*> windows;
    return windows;
}

Qt::WindowFlags FlagsOf(Window::Frame frame)
{
    switch (frame) {
    case Window::Frame::MovableModal:
        return Qt::Dialog;
    case Window::Frame::Floating:
        return Qt::Tool;
    case Window::Frame::PlainBox:
        return Qt::Dialog | Qt::FramelessWindowHint;
    case Window::Frame::GlobalFloating:
        return Qt::Tool | Qt::WindowStaysOnTopHint;
    case Window::Frame::Document:
        break;
    }
    return Qt::Window;
}

// The enabled button that answers the key, in the host or its panes, or null.
PushButton* AnsweringButton(const ControlHost& host, bool (PushButton::*answers)() const)
{
    // Searches depth first in the host's order, so the first match wins. A disabled button is
    // passed over and the search goes on.
    for (const std::unique_ptr<Control>& control : host.Controls()) {
        if (auto* button = dynamic_cast<PushButton*>(control.get()); button && (button->*answers)() && button->Enabled())
            return button;
        if (auto* pane = dynamic_cast<ContainerControl*>(control.get()))
            if (PushButton* inner = AnsweringButton(*pane, answers))
                return inner;
    }
    return nullptr;
}

} // namespace

Window::Window() : Window(new QWidget(nullptr, Qt::Window))
{
}

Window::Window(QWidget* frame) : ControlHost(new QWidget(frame)), mFrameWidget(frame)
{
    // The destructor deletes the frame, so Qt must not delete it when it closes.
    mFrameWidget->setAttribute(Qt::WA_DeleteOnClose, false);
    mFrameWidget->setAcceptDrops(true);
    RBEventFilter::Install(mFrameWidget, [this](QEvent* event) { return FilterFrameEvent(event); });
    RBEventFilter::Install(Content(), [this](QEvent* event) { return FilterContentEvent(event); });
    OpenWindows().push_back(this);
}

Window::~Window()
{
    // Leaves the list first, so that CloseAll no longer finds a window that is being taken apart.
    // The pending resize callback holds this pointer and must go as well.
    std::erase(OpenWindows(), this);
    if (mResizedTimer)
        Scheduler::Instance().Remove(*mResizedTimer);
    // The controls go while the frame and the content inside it still exist; deleting the frame
    // then takes the content widget and the menu bar widget with it.
    RemoveAll();
    delete mFrameWidget;
}

bool Window::CloseAll(bool appQuitting)
{
    // Works on a copy, as the handlers run by Close may open or destroy windows. Each pointer is
    // looked up in the live list before it is used; windows opened meanwhile are not asked.
    const std::vector<Window*> windows = OpenWindows();
    for (Window* window : windows)
        if (std::ranges::find(OpenWindows(), window) != OpenWindows().end() && !window->mClosed && !window->Close(appQuitting))
            return false;
    return true;
}

std::string Window::Title() const
{
    return ToRoman(mFrameWidget->windowTitle());
}

void Window::SetTitle(const std::string& title)
{
    mFrameWidget->setWindowTitle(FromRoman(title));
}

int Window::Left() const
{
    return mFrameWidget->geometry().left();
}

int Window::Top() const
{
    // The frame's top is the menu bar's top, and the content starts below it. With the frame at
    // 100 and a bar 24 high this gives 124, and SetTop(124) puts the frame back at 100.
    return mFrameWidget->geometry().top() + MenuBarHeight();
}

// Through the geometry, which leaves the window system's frame out, as Left and Top do.
void Window::SetLeft(int left)
{
    QRect bounds = mFrameWidget->geometry();
    bounds.moveLeft(left);
    mFrameWidget->setGeometry(bounds);
}

void Window::SetTop(int top)
{
    QRect bounds = mFrameWidget->geometry();
    bounds.moveTop(top - MenuBarHeight());
    mFrameWidget->setGeometry(bounds);
}

void Window::SetWidth(int width)
{
    LayOut(std::clamp(width, mMinWidth, mMaxWidth), Height());
}

void Window::SetHeight(int height)
{
    LayOut(Width(), std::clamp(height, mMinHeight, mMaxHeight));
}

void Window::SetMinimumSize(int width, int height)
{
    mMinWidth = std::max(width, 0);
    mMinHeight = std::max(height, 0);
    // The limits are kept for the content, while Qt's limit is for the whole frame: a minimum
    // height of 200 under a bar 24 high becomes 224.
    mFrameWidget->setMinimumSize(mMinWidth, mMinHeight + MenuBarHeight());
    LayOut(std::max(Width(), mMinWidth), std::max(Height(), mMinHeight));
}

void Window::SetMaximumSize(int width, int height)
{
    // A maximum below the minimum is raised to it, as std::clamp in SetWidth and SetHeight needs
    // ordered limits.
    mMaxWidth = std::max(width, mMinWidth);
    mMaxHeight = std::max(height, mMinHeight);
    mFrameWidget->setMaximumSize(mMaxWidth, mMaxHeight + MenuBarHeight());
    LayOut(std::min(Width(), mMaxWidth), std::min(Height(), mMaxHeight));
}

void Window::SetFrame(Frame frame)
{
    mFrame = frame;
    ApplyFlags();
}

void Window::SetBackColor(Color color)
{
    QPalette palette = Content()->palette();
    palette.setColor(QPalette::Window, QColor(color.Red(), color.Green(), color.Blue()));
    // A child widget such as the content paints its palette's window colour only with automatic
    // filling on.
    Content()->setPalette(palette);
    Content()->setAutoFillBackground(true);
}

void Window::SetCloseBox(bool closeBox)
{
    mCloseBox = closeBox;
    ApplyFlags();
}

void Window::SetMinimizeBox(bool minimizeBox)
{
    mMinimizeBox = minimizeBox;
    ApplyFlags();
}

void Window::SetZoomBox(bool zoomBox)
{
    mZoomBox = zoomBox;
    ApplyFlags();
}

void Window::SetMenuBar(MenuBar* menuBar)
{
    // Taken before the bar changes, so that the content keeps its size and the frame grows or
    // shrinks by the difference in bar height.
    const int width = Width();
    const int height = Height();
    delete mMenuBarWidget;
    mMenuBar = menuBar;
    mMenuBarWidget = menuBar ? menuBar->MakeBarWidget(mFrameWidget) : nullptr;
    // Same limits as before, applied again because the frame's minimum includes the height of the
    // new bar.
    SetMinimumSize(mMinWidth, mMinHeight);
    LayOut(width, height);
}

bool Window::Visible() const
{
    return mFrameWidget->isVisible();
}

void Window::Show()
{
    // Open may itself close the window, and a closed window is not shown.
    EnsureOpened();
    if (mClosed)
        return;
    mFrameWidget->show();
    mFrameWidget->activateWindow();
}

void Window::Hide()
{
    mFrameWidget->hide();
}

void Window::DrawNow()
{
    // A window just shown draws only once the window system has shown it: its events come first, without the
    // user's input or other programs'.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    mFrameWidget->repaint();
}

void Window::ShowModal()
{
    EnsureOpened();
    if (mClosed)
        return;
    // Qt applies a change of modality only when a window is next shown, so it is set before Show.
    mFrameWidget->setWindowModality(Qt::ApplicationModal);
    Show();
    // Counts the modal loops of this window now on the stack. While it is above zero
    // EndClosedShared leaves the window alone, as the loop below still reads its members.
    ++mModalDepth;
    while (!mClosed)
        RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, kLongestModalWait);
    --mModalDepth;
    // A pass run inside the loop may have found the depth above zero and left the window in the
    // closed list, so another is asked for now.
    EndClosedShared();
}

void Window::ShowModalWithoutWaiting()
{
    mFrameWidget->setWindowModality(Qt::ApplicationModal);
    Show();
}

Window* Window::SharedInstance(std::type_index type)
{
    auto found = SharedWindows().find(type);
    return found == SharedWindows().end() ? nullptr : found->second.get();
}

Window& Window::Share(std::type_index type, std::unique_ptr<Window> window)
{
    Window& shared = *window;
    // Registered before Open runs, so that an Open which calls Instance for its own class finds
    // this window instead of making a second one. If Open closes it, the reference stays good
    // until the scheduled ending.
    SharedWindows()[type] = std::move(window);
    shared.EnsureOpened();
    return shared;
}

void Window::EndClosedShared()
{
    // One callback serves any number of requests made before it runs.
    static std::optional<Scheduler::TimerID> pending;
    if (pending)
        return;
    pending = Scheduler::Instance().AddTimer(Scheduler::Time(0), Scheduler::Time(0), [] {
        // Cleared before windows are destroyed, so that a request made during their destruction
        // books a new callback.
        Scheduler::Instance().Remove(*std::exchange(pending, std::nullopt));
        std::erase_if(ClosedWindows(), [](const std::unique_ptr<Window>& window) { return window->mModalDepth == 0; });
    });
}

bool Window::Close(bool appQuitting)
{
    if (mClosed)
        return true;
    if (CancelClose(appQuitting))
        return false;
    // Set before Closed runs, so a Close called from that handler returns true at once and the
    // event is not raised twice.
    mClosed = true;
    Closed();
    mFrameWidget->hide();
    // Only a shared window is found here; any other is just hidden and stays with its owner.
    for (auto shared = SharedWindows().begin(); shared != SharedWindows().end(); ++shared)
        if (shared->second.get() == this) {
            // Ended later: the close may come from one of the window's own handlers.
            ClosedWindows().push_back(std::move(shared->second));
            // The iterator is invalid after this, so the loop must end here.
            SharedWindows().erase(shared);
            EndClosedShared();
            break;
        }
    return true;
}

void Window::EnsureOpened()
{
    // Marked before Open runs, so that an Open which calls Show does not raise itself again.
    if (std::exchange(mOpened, true))
        return;
    Open();
}

void Window::ApplyFlags()
{
    Qt::WindowFlags flags = FlagsOf(mFrame);
    // Naming the title bar's buttons one by one leaves out those not named.
    if (!mCloseBox || !mMinimizeBox || !mZoomBox) {
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
        flags.setFlag(Qt::WindowCloseButtonHint, mCloseBox);
        flags.setFlag(Qt::WindowMinimizeButtonHint, mMinimizeBox);
        flags.setFlag(Qt::WindowMaximizeButtonHint, mZoomBox);
    }
    // Changing the flags hides the widget in Qt, so a window that was on the screen has to be
    // shown again.
    const bool visible = mFrameWidget->isVisible();
    mFrameWidget->setWindowFlags(flags);
    if (visible)
        mFrameWidget->show();
}

void Window::LayOut(int width, int height)
{
    const int bar = MenuBarHeight();
    // Resizing a visible widget sends its resize event before the call returns; the flag keeps
    // FilterFrameEvent from taking it for the user's.
    mSizingByCode = true;
    mFrameWidget->resize(width, height + bar);
    mSizingByCode = false;
    if (mMenuBarWidget)
        mMenuBarWidget->setGeometry(0, 0, width, bar);
    // A content of 400 by 300 under a bar 24 high gives a frame of 400 by 324, with the content
    // placed at 0, 24.
    Content()->setGeometry(0, bar, width, height);
    ContentResized();
}

int Window::MenuBarHeight() const
{
    return mMenuBarWidget ? mMenuBarWidget->sizeHint().height() : 0;
}

// Returning true keeps the event from the frame widget; false lets Qt go on with it.
bool Window::FilterFrameEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Resize:
        if (!mSizingByCode)
            UserResized();
        return false;
    case QEvent::Close:
        // A refusal marks the event as ignored and returns true, so the frame stays up. After a
        // close, or for a window closed earlier, the event goes on to Qt.
        if (!mClosed && !Close(false))
            event->ignore();
        return !mClosed;
    case QEvent::DragEnter:
        // Only drags that carry URLs, as files do, are accepted.
        static_cast<QDropEvent*>(event)->setAccepted(static_cast<QDropEvent*>(event)->mimeData()->hasUrls());
        return true;
    case QEvent::Drop:
        if (RBApplication* application = RBApplication::Current())
            application->OpenDroppedFiles(RBDrop::ItemOf(*static_cast<QDropEvent*>(event)->mimeData()).FolderItems());
        return true;
    case QEvent::WindowActivate:
        Activate();
        return false;
    case QEvent::KeyPress:
        return KeyPressed(*static_cast<QKeyEvent*>(event));
    default:
        return false;
    }
}

bool Window::KeyEquivalent(const QKeyEvent& key)
{
    // A modifier pressed alone is no key equivalent yet.
    const bool modifierAlone = key.key() == Qt::Key_Control || key.key() == Qt::Key_Shift || key.key() == Qt::Key_Alt
                               || key.key() == Qt::Key_Meta;
    return !modifierAlone && mMenuBar && mMenuBar->KeyEquivalent(key.keyCombination().toCombined());
}

bool Window::KeyPressed(const QKeyEvent& key)
{
    // The order decides who gets the key: the menu bar, then the window's KeyDown, then the
    // default or cancel button. A KeyDown that takes Return therefore keeps it from the default
    // button.
    if (KeyEquivalent(key))
        return true;
    if (KeyDown(KeyText(key)))
        return true;
    const bool isReturn = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    PushButton* button = isReturn                      ? AnsweringButton(*this, &PushButton::Default)
                         : key.key() == Qt::Key_Escape ? AnsweringButton(*this, &PushButton::Cancel)
                                                       : nullptr;
    if (button)
        button->Push();
    return button != nullptr;
}

bool Window::FilterContentEvent(QEvent* event)
{
    if (event->type() != QEvent::MouseButtonPress)
        return false;
    const QPoint where = static_cast<QMouseEvent*>(event)->position().toPoint();
    return MouseDown(where.x(), where.y());
}

void Window::UserResized()
{
    const int bar = MenuBarHeight();
    const int width = mFrameWidget->width();
    // A frame shorter than the bar gives a content height of zero, not a negative one.
    const int height = std::max(mFrameWidget->height() - bar, 0);
    // Qt tells a hidden window's sizing by code only once it shows.
    if (width == Width() && height == Height())
        return;
    if (mMenuBarWidget)
        mMenuBarWidget->setGeometry(0, 0, width, bar);
    Content()->setGeometry(0, bar, width, height);
    ContentResized();
    Resizing();
    // Steps that arrive before the callback runs share it, so several calls of Resizing are
    // followed by one of Resized.
    if (mResizedTimer)
        return;
    mResizedTimer = Scheduler::Instance().AddTimer(Scheduler::Time(0), Scheduler::Time(0), [this] {
        // Cleared first, so that a resize during Resized can book another callback.
        Scheduler::Instance().Remove(*std::exchange(mResizedTimer, std::nullopt));
        Resized();
    });
}
