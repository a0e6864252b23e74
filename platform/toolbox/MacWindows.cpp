#include "platform/toolbox/MacWindows.h"

#include "Core/Common/questions/OBUserInteraction.h"

#include "platform/toolbox/Controls.h"
#include "platform/framework/LApplication.h"
#include "platform/framework/LCommander.h"
#include "platform/drawing/QtDrawing.h"
#include "platform/toolbox/QtEvents.h"
#include "platform/toolbox/QtStrings.h"
#include "platform/toolbox/RunLoop.h"
#include "platform/toolbox/SheetChanges.h"

#include <QApplication>
#include <QBackingStore>
#include <QCloseEvent>
#include <QPointer>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QMenuBar>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScreen>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace {

constexpr UInt16 kEscapeKeyCode = 0x35;
constexpr unsigned char kEscapeCharacter = 27;
constexpr std::chrono::milliseconds kLongestModalWait{100};

Rect ToRect(const QRect& rect)
{
    return Rect{static_cast<std::int16_t>(rect.top()), static_cast<std::int16_t>(rect.left()),
                static_cast<std::int16_t>(rect.bottom() + 1), static_cast<std::int16_t>(rect.right() + 1)};
}

QRect ToQRect(const Rect& rect)
{
    return QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
}

// Every window not yet disposed of, the front one first.
std::vector<WindowRef>& WindowOrder()
{
    static std::vector<WindowRef> order;
    return order;
}

void RemoveFromOrder(WindowRef window)
{
    std::erase(WindowOrder(), window);
}

void BringToFrontOfOrder(WindowRef window)
{
    RemoveFromOrder(window);
    WindowOrder().insert(WindowOrder().begin(), window);
}

} // namespace

class ToolboxWindowWidget;

// Lives as long as its widget, which goes only after the event being handled when it was
// disposed of: a window often closes itself from one of its own events or controls.
struct OpaqueWindowPtr {
    OpaqueWindowPtr(ToolboxWindowWidget& owner, WindowAttributes windowAttributes);

    ToolboxWindowWidget* widget;
    EventTargetRef target;
    void* refCon = nullptr;
    WindowAttributes attributes;
    QImage port;
    // The owner's image, shown in place of the port when set.
    std::function<QImage&()> portSource;
    WindowRef sheetParent = nullptr;
    // The content lies below the window's menu bar and its toolbar, when it shows them.
    int contentTop = 0;
    // What the widget shows as its title is this, marked while the window's document has unsaved changes.
    QString title;
    bool modified = false;
    bool painting = false;
    // Whether the next paint asks for the content to be drawn again, or only shows the port image as it stands.
    bool contentDue = false;
    bool imageOnly = false;
    // Shared with a running modal loop, which may outlive the window.
    std::shared_ptr<bool> modalQuit;
};

// Shows the drawing port and turns Qt's window events into toolbox events for the window's target.
class ToolboxWindowWidget : public QWidget {
public:
    ToolboxWindowWidget(WindowAttributes attributes, const Rect& contentBounds) : mWindow(*this, attributes)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        // Each paint covers its area with the port image, so Qt need not erase it first.
        setAttribute(Qt::WA_OpaquePaintEvent);
        if (attributes & kWindowFloatingAttribute)
            setWindowFlag(Qt::Tool);
        if (attributes & kWindowNoActivationAttribute) {
            // A tool tip's kind of window is the one no platform activates when it shows.
            setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus);
            setAttribute(Qt::WA_ShowWithoutActivating);
            setFocusPolicy(Qt::NoFocus);
        }
        setGeometry(ToQRect(contentBounds));
    }
    // Controls' targets lead to the window's; they go with the children, after it.
    ~ToolboxWindowWidget() override
    {
        RemoveFromOrder(&mWindow);
        DisposeEventTarget(mWindow.target);
    }

    WindowRef GetWindow() { return &mWindow; }
    // Made when first drawn in: a window made and filled before it shows, or never drawn in, holds no image.
    QImage& Port()
    {
        if (mWindow.portSource)
            return mWindow.portSource();
        if (mWindow.port.isNull()) {
            mWindow.port = QImage(ContentGeometry().size(), QImage::Format_ARGB32_Premultiplied);
            mWindow.port.fill(Qt::white);
        }
        return mWindow.port;
    }
    void SendActivated() { SendWindowEvent(kEventWindowActivated); }

    // The toolkit already keeps an image of the whole window, which it fills at each paint: an owner's port draws
    // straight into the content's part of it rather than into a second image of its own. Hidden, the port is one
    // pixel, as the window is drawn whole when it shows; a screen of more than one pixel a point gets an image of
    // its own.
    Drawing::SharedPixels PortPixels()
    {
        if (!isVisible())
            return {};
        const QSize content = ContentGeometry().size();
        const QImage* store = StoreImage();
        if (!store)
            return {nullptr, content.width(), content.height()};
        return {const_cast<uchar*>(store->constBits()) + mWindow.contentTop * store->bytesPerLine(),
                content.width(),
                content.height(),
                store->bytesPerLine(),
                store->format(),
                mStoreGeneration};
    }
    // While the content is drawn for a paint straight into the toolkit's image: what of it lies under the window's
    // own widgets, hidden ones too (hiding one leaves what it drew), in content coordinates.
    QRegion BeneathWidgets() const
    {
        QRegion area;
        for (const QWidget* child : ContentWidgets())
            area += child->geometry();
        return (mPainted & area).translated(0, -mWindow.contentTop);
    }

    // Drawing straight into the toolkit's image covers the window's own widgets where it draws: those the paint
    // under way does not cover paint again.
    void RepaintWidgetsOver(const QRegion& content)
    {
        if (!PortPixels().bits)
            return;
        const QRegion drawn = content.translated(0, mWindow.contentTop);
        for (QWidget* child : ContentWidgets()) {
            const QRegion covered = drawn & child->geometry();
            if (child->isVisible() && !(covered - mPainted).isEmpty())
                child->update(covered.translated(-child->pos()));
        }
    }

    QRect ContentGeometry() const { return geometry().adjusted(0, mWindow.contentTop, 0, 0); }
    void SetContentGeometry(const QRect& content) { setGeometry(content.adjusted(0, -mWindow.contentTop, 0, 0)); }

    // The window grows by the bar's height, so that its content keeps its size.
    void SetMenuBar(QMenuBar& bar)
    {
        bar.setParent(this);
        bar.setNativeMenuBar(false);
        mBar = &bar;
        bar.show();
        LayOutTop();
    }

    // Below the menu bar; the window grows or shrinks by its height as it shows or hides, so that the content
    // keeps its size.
    void SetToolBar(QWidget& toolBar)
    {
        toolBar.setParent(this);
        mToolBar = &toolBar;
        mToolBarShown = true;
        toolBar.show();
        LayOutTop();
    }
    QWidget* GetToolBar() const { return mToolBar; }
    bool IsToolBarShown() const { return mToolBar && mToolBarShown; }
    void ShowToolBar(bool shown)
    {
        mToolBarShown = shown;
        mToolBar->setVisible(shown);
        LayOutTop();
    }

protected:
    bool event(QEvent* event) override
    {
        // A new native window comes with a new image, perhaps where the old one lay.
        if (event->type() == QEvent::WinIdChange)
            ++mStoreGeneration;
        return QWidget::event(event);
    }

    void paintEvent(QPaintEvent* event) override
    {
        const QRect area = event->rect().translated(0, -mWindow.contentTop) & QRect({0, 0}, ContentGeometry().size());
        const bool intoStore = PaintsIntoStore();
        // Drawn straight into the image this paint fills, the content is drawn at every paint: only what was
        // invalidated, and what lies under the window's widgets, which draw over whatever lies there.
        if (!mWindow.imageOnly || intoStore) {
            if (intoStore)
                mPainted = event->region();
            mWindow.painting = true;
            SendWindowEvent(kEventWindowDrawContent);
            mWindow.painting = false;
            mPainted = QRegion();
        }
        mWindow.imageOnly = false;
        mWindow.contentDue = false;
        QPainter painter(this);
        // The widget is opaque: what lies above the content (under the bars) is its background.
        if (const QRect above = event->rect() & QRect(0, 0, width(), mWindow.contentTop); !above.isEmpty())
            painter.fillRect(above, palette().window());
        if (intoStore)
            return;
        // A port never drawn in is white.
        if (mWindow.portSource || !mWindow.port.isNull()) {
            const QImage& port = Port();
            const QRect shown = area & port.rect();
            painter.drawImage(shown.topLeft() + QPoint(0, mWindow.contentTop), port, shown);
        } else {
            painter.fillRect(area.translated(0, mWindow.contentTop), Qt::white);
        }
    }

    void closeEvent(QCloseEvent* event) override
    {
        // The window's owner decides what a close means; the box alone only hides it.
        event->ignore();
        if (SendWindowEvent(kEventWindowClose) == eventNotHandledErr)
            hide();
    }

    void changeEvent(QEvent* event) override
    {
        QWidget::changeEvent(event);
        if (event->type() != QEvent::ActivationChange)
            return;
        // An activation the window system delivers late, after the window was hidden or disposed of, does not
        // bring it back into the order.
        if (isActiveWindow() && isVisible()) {
            BringToFrontOfOrder(&mWindow);
            SetUserFocusEventTarget(mWindow.target);
        }
        SendWindowEvent(isActiveWindow() ? kEventWindowActivated : kEventWindowDeactivated);
    }

    void moveEvent(QMoveEvent* event) override
    {
        SendBoundsChanged(ToRect(QRect(event->oldPos(), size()).adjusted(0, mWindow.contentTop, 0, 0)));
    }

    void resizeEvent(QResizeEvent* event) override
    {
        const QSize content = ContentGeometry().size();
        if (mBar)
            mBar->resize(width(), mBar->height());
        if (mToolBar)
            mToolBar->resize(width(), mToolBar->height());
        if (!mWindow.port.isNull() && mWindow.port.size() != content) {
            QImage port(content, QImage::Format_ARGB32_Premultiplied);
            port.fill(Qt::white);
            QPainter(&port).drawImage(0, 0, mWindow.port);
            mWindow.port = std::move(port);
        }
        SendBoundsChanged(ToRect(QRect(pos(), event->oldSize()).adjusted(0, mWindow.contentTop, 0, 0)));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        const HIPoint location{event->position().x(), event->position().y()};
        const SInt32 delta = event->angleDelta().y() / 120;
        const OSStatus status = Send(kEventClassMouse, kEventMouseWheelMoved, [&](EventRef wheel) {
            SetEventParameter(wheel, kEventParamMouseLocation, typeHIPoint, sizeof(location), &location);
            SetEventParameter(wheel, kEventParamMouseWheelDelta, typeSInt32, sizeof(delta), &delta);
        });
        event->setAccepted(status != eventNotHandledErr);
    }

    // Tab and Shift+Tab belong to the window's target, not to Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }

    // Text an input method commits (dead keys, compose) arrives as the keys that type it.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        for (const QChar character : event->commitString()) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            keyPressEvent(&key);
        }
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const auto record = MakeKeyEventRecord(*event);
        if (!record && IsUnholdableCharacter(*event)) {
            Send(kEventClassTextInput, kEventTextInputUnicodeForKeyEvent);
            return OBUserInteraction::Get().Beep();
        }
        if (!record)
            return QWidget::keyPressEvent(event);
        if (SendRawKey(*record) != eventNotHandledErr)
            return;
        if (LCommander* target = LCommander::GetTarget(); target && target->ProcessKeyPress(*record))
            return;
        QWidget::keyPressEvent(event);
    }

private:
    // The toolkit's image of the window, when it is one a port can draw into: a pixel a point, four bytes a pixel
    // and no transparency (which a paint would clear). Made at the window's size when it is not, which the toolkit
    // would only do at the next paint, with the whole window then to paint.
    const QImage* StoreImage()
    {
        QBackingStore* store = backingStore();
        if (!store || devicePixelRatioF() != 1.0)
            return nullptr;
        if (store->size() != size()) {
            store->resize(size());
            update();
        }
        QPaintDevice* device = store->paintDevice();
        if (!device || device->devType() != QInternal::Image)
            return nullptr;
        const auto* image = static_cast<const QImage*>(device);
        return image->size() == size() && image->format() == QImage::Format_RGB32 ? image : nullptr;
    }

    // Whether this paint fills the toolkit's image that the port draws into, rather than an image of the window
    // being grabbed, say.
    bool PaintsIntoStore()
    {
        if (!mWindow.portSource || !PortPixels().bits)
            return false;
        QPainter probe(this);
        return probe.paintEngine() && probe.paintEngine()->paintDevice() == backingStore()->paintDevice();
    }

    // The window's own widgets that lie in its content, below the bars: controls, hidden ones too.
    QList<QWidget*> ContentWidgets() const
    {
        QList<QWidget*> widgets = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        widgets.removeIf(
            [this](const QWidget* child) { return child == mBar || child == mToolBar || child->isWindow(); });
        return widgets;
    }

    void LayOutTop()
    {
        const QRect content = ContentGeometry();
        int top = 0;
        if (mBar) {
            mBar->setGeometry(0, 0, width(), mBar->sizeHint().height());
            top += mBar->height();
        }
        if (mToolBar) {
            mToolBar->setGeometry(0, top, width(), mToolBar->sizeHint().height());
            if (mToolBarShown)
                top += mToolBar->height();
        }
        // Controls keep their place in the content.
        const int moved = top - std::exchange(mWindow.contentTop, top);
        for (QWidget* child : ContentWidgets())
            child->move(child->pos() + QPoint(0, moved));
        SetContentGeometry(content);
    }

    // A new event of the kind, filled in and sent to the window's target.
    OSStatus Send(UInt32 eventClass, UInt32 kind, const std::function<void(EventRef)>& fill = {})
    {
        EventRef event = nullptr;
        CreateEvent(nullptr, eventClass, kind, 0, 0, &event);
        if (fill)
            fill(event);
        const OSStatus status = SendEventToEventTarget(event, mWindow.target);
        ReleaseEvent(event);
        return status;
    }

    OSStatus SendWindowEvent(UInt32 kind) { return Send(kEventClassWindow, kind); }

    OSStatus SendRawKey(const EventRecord& record)
    {
        const UInt32 keyCode = GetEventKeyCode(record);
        const char character = static_cast<char>(GetEventCharacter(record));
        const UInt32 modifiers = record.modifiers;
        return Send(kEventClassKeyboard, kEventRawKeyDown, [&](EventRef event) {
            SetEventParameter(event, kEventParamKeyCode, typeUInt32, sizeof(keyCode), &keyCode);
            SetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, sizeof(character), &character);
            SetEventParameter(event, kEventParamKeyModifiers, typeUInt32, sizeof(modifiers), &modifiers);
        });
    }

    void SendBoundsChanged(const Rect& previous)
    {
        const Rect current = ToRect(ContentGeometry());
        Send(kEventClassWindow, kEventWindowBoundsChanged, [&](EventRef event) {
            SetEventParameter(event, kEventParamOriginalBounds, typeQDRectangle, sizeof(previous), &previous);
            SetEventParameter(event, kEventParamPreviousBounds, typeQDRectangle, sizeof(previous), &previous);
            SetEventParameter(event, kEventParamCurrentBounds, typeQDRectangle, sizeof(current), &current);
        });
    }

    OpaqueWindowPtr mWindow;
    QMenuBar* mBar = nullptr; // a child
    QPointer<QWidget> mToolBar; // a child while shown in the window
    bool mToolBarShown = false;
    unsigned mStoreGeneration = 0;
    // While the content is drawn for a paint into the toolkit's image: what the paint covers, widgets included.
    QRegion mPainted;
};

namespace {

std::function<void(WindowRef)>& SheetChangeHandler()
{
    static std::function<void(WindowRef)> handler;
    return handler;
}

void TellSheetChange(WindowRef parent)
{
    if (SheetChangeHandler())
        SheetChangeHandler()(parent);
}

void DetachSheet(WindowRef sheet)
{
    if (!sheet->sheetParent)
        return;
    WindowRef parent = std::exchange(sheet->sheetParent, nullptr);
    sheet->widget->hide();
    sheet->widget->setParent(nullptr, Qt::Window);
    TellSheetChange(parent);
}

} // namespace

OpaqueWindowPtr::OpaqueWindowPtr(ToolboxWindowWidget& owner, WindowAttributes windowAttributes)
    : widget(&owner), target(CreateEventTarget(GetApplicationEventTarget())), attributes(windowAttributes)
{
}

OSStatus CreateNewWindow(WindowAttributes attributes, const Rect& contentBounds, WindowRef* outWindow)
{
    if (!outWindow)
        return paramErr;
    *outWindow = (new ToolboxWindowWidget(attributes, contentBounds))->GetWindow();
    WindowOrder().push_back(*outWindow);
    return noErr;
}

void DisposeWindow(WindowRef window)
{
    if (!window)
        return;
    if (window->modalQuit)
        *std::exchange(window->modalQuit, nullptr) = true;
    DetachSheet(window);
    // A sheet still shown here is the child of this widget only until it is detached.
    for (QObject* child : window->widget->children())
        if (auto* sheet = dynamic_cast<ToolboxWindowWidget*>(child))
            DetachSheet(sheet->GetWindow());
    window->widget->hide();
    window->widget->deleteLater();
    RemoveFromOrder(window);
}

void ShowWindow(WindowRef window)
{
    if (!window)
        return;
    // A window that never takes the focus stays out of the front of the window order too.
    if (!window->widget->isVisible() && (window->attributes & kWindowNoActivationAttribute) == 0)
        BringToFrontOfOrder(window);
    window->widget->show();
}

void HideWindow(WindowRef window)
{
    if (!window)
        return;
    window->widget->hide();
}

bool IsWindowVisible(WindowRef window)
{
    return window && window->widget->isVisible();
}

void SelectWindow(WindowRef window)
{
    if (!window)
        return;
    window->widget->raise();
    window->widget->activateWindow();
    BringToFrontOfOrder(window);
    SetUserFocusEventTarget(window->target);
}

WindowRef GetWindowList()
{
    return WindowOrder().empty() ? nullptr : WindowOrder().front();
}

WindowRef GetNextWindow(WindowRef window)
{
    const auto& order = WindowOrder();
    const auto found = std::find(order.begin(), order.end(), window);
    return found == order.end() || found + 1 == order.end() ? nullptr : *(found + 1);
}

OSStatus CollapseWindow(WindowRef window, bool collapse)
{
    if (!window)
        return paramErr;
    window->widget->setWindowState(collapse ? window->widget->windowState() | Qt::WindowMinimized
                                            : window->widget->windowState() & ~Qt::WindowMinimized);
    return noErr;
}

bool IsWindowCollapsed(WindowRef window)
{
    return window && window->widget->isMinimized();
}

EventTargetRef GetWindowEventTarget(WindowRef window)
{
    return window ? window->target : nullptr;
}

void SetWRefCon(WindowRef window, void* data)
{
    if (!window)
        return;
    window->refCon = data;
}

void* GetWRefCon(WindowRef window)
{
    return window ? window->refCon : nullptr;
}

OSStatus GetWindowAttributes(WindowRef window, WindowAttributes* outAttributes)
{
    if (!window || !outAttributes)
        return paramErr;
    *outAttributes = window->attributes;
    return noErr;
}

OSStatus ChangeWindowAttributes(WindowRef window, WindowAttributes setThese, WindowAttributes clearThese)
{
    if (!window)
        return paramErr;
    window->attributes = (window->attributes | setThese) & ~clearThese;
    return noErr;
}

OSStatus GetWindowBounds(WindowRef window, WindowRegionCode region, Rect* outBounds)
{
    if (!window || !outBounds)
        return paramErr;
    *outBounds = ToRect(region == kWindowContentRgn ? window->widget->ContentGeometry() : window->widget->geometry());
    return noErr;
}

OSStatus GetAvailableWindowPositioningBounds(WindowRef window, Rect* outBounds)
{
    if (!outBounds)
        return paramErr;
    const QScreen* screen = window ? window->widget->screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return paramErr;
    *outBounds = ToRect(screen->availableGeometry());
    return noErr;
}

OSStatus SetWindowBounds(WindowRef window, WindowRegionCode region, const Rect* bounds)
{
    if (!window || !bounds || bounds->right < bounds->left || bounds->bottom < bounds->top)
        return paramErr;
    if (region == kWindowContentRgn)
        window->widget->SetContentGeometry(ToQRect(*bounds));
    else
        window->widget->setGeometry(ToQRect(*bounds));
    return noErr;
}

OSStatus MoveWindowStructure(WindowRef window, SInt16 left, SInt16 top)
{
    if (!window)
        return paramErr;
    window->widget->move(left, top);
    return noErr;
}

namespace {

// Qt marks a modified window where its title holds the placeholder "[*]"; one that the title itself holds is
// doubled so that it shows as written.
void ShowTitle(WindowRef window)
{
    QString shown = window->title;
    if (window->modified)
        shown = shown.replace("[*]", "[*][*]") + "[*]";
    window->widget->setWindowTitle(shown);
    window->widget->setWindowModified(window->modified);
}

} // namespace

OSStatus SetWindowTitleWithCFString(WindowRef window, CFStringRef title)
{
    if (!window)
        return paramErr;
    window->title = QStringFromCFString(title);
    ShowTitle(window);
    return noErr;
}

OSStatus CopyWindowTitleAsCFString(WindowRef window, CFStringRef* outTitle)
{
    if (!window || !outTitle)
        return paramErr;
    *outTitle = CFStringCreateWithQString(window->title);
    return noErr;
}

OSStatus SetWindowModified(WindowRef window, bool modified)
{
    if (!window)
        return paramErr;
    window->modified = modified;
    ShowTitle(window);
    return noErr;
}

bool IsWindowModified(WindowRef window)
{
    return window && window->modified;
}

OSStatus SetWindowMenuBar(WindowRef window, QMenuBar* bar)
{
    if (!window || !bar)
        return paramErr;
    window->widget->SetMenuBar(*bar);
    return noErr;
}

OSStatus SetWindowToolBarWidget(WindowRef window, QWidget* toolBar)
{
    if (!window || !toolBar)
        return paramErr;
    window->widget->SetToolBar(*toolBar);
    return noErr;
}

OSStatus ShowHideWindowToolbar(WindowRef window, bool show, bool /*animate*/)
{
    if (!window || !window->widget->GetToolBar())
        return paramErr;
    window->widget->ShowToolBar(show);
    return noErr;
}

bool IsWindowToolbarVisible(WindowRef window)
{
    return window && window->widget->IsToolBarShown();
}

int GetWindowContentTop(WindowRef window)
{
    return window ? window->contentTop : 0;
}

QImage& GetWindowPortImage(WindowRef window)
{
    return window->widget->Port();
}

Drawing::SharedPixels GetWindowPortPixels(WindowRef window)
{
    return window->widget->PortPixels();
}

Drawing::Region GetWindowContentBeneathWidgets(WindowRef window)
{
    return Drawing::FromQRegion(window->widget->BeneathWidgets());
}

void RepaintWindowWidgetsOver(WindowRef window, const Drawing::Region& content)
{
    window->widget->RepaintWidgetsOver(Drawing::ToQRegion(content));
}

void SetWindowPortImageSource(WindowRef window, std::function<QImage&()> source)
{
    window->portSource = std::move(source);
    // The window's own image would only be a stale copy now.
    if (window->portSource)
        window->port = QImage();
}

void DrawControls(WindowRef window)
{
    if (!window)
        return;
    // While the window paints, its controls are drawn anyway.
    if (window->painting)
        return;
    window->contentDue = true;
    window->imageOnly = false;
    window->widget->update();
}

void InvalWindowRect(WindowRef window, const Rect& content)
{
    if (!window || window->painting)
        return;
    window->contentDue = true;
    window->imageOnly = false;
    // Only the controls over the rectangle paint again.
    window->widget->update(QRect(content.left, content.top + window->contentTop, content.right - content.left,
                                 content.bottom - content.top));
}

void ShowWindowPortImage(WindowRef window)
{
    if (!window || window->painting)
        return;
    // An update of the content already asked for still happens.
    window->imageOnly = !window->contentDue;
    window->widget->update();
}

namespace {

// Qt takes a window's modality only when the window is next shown.
OSStatus ChangeModality(WindowRef window, Qt::WindowModality modality)
{
    if (!window)
        return paramErr;
    const bool shown = window->widget->isVisible();
    window->widget->hide();
    window->widget->setWindowModality(modality);
    if (shown)
        window->widget->show();
    return noErr;
}

} // namespace

OSStatus RunAppModalLoopForWindow(WindowRef window)
{
    if (!window)
        return paramErr;
    const auto quit = std::make_shared<bool>(false);
    window->modalQuit = quit;
    // A window already shown would otherwise leave the windows behind it open to keys and clicks.
    ChangeModality(window, Qt::ApplicationModal);
    window->widget->show();
    // A pass that throws leaves the loop; the window, if it still exists, stops being modal.
    struct EndOnFailure {
        WindowRef window;
        const std::shared_ptr<bool>& quit;
        ~EndOnFailure()
        {
            if (!*quit)
                QuitAppModalLoopForWindow(window);
        }
    } endOnFailure{window, quit};
    while (!*quit) {
        if (LApplication* application = LApplication::GetCurrent())
            application->ProcessNextEvent();
        else
            RunLoop::Instance().RunPass(RunLoop::Wait::ForEvents, kLongestModalWait);
    }
    return noErr;
}

OSStatus QuitAppModalLoopForWindow(WindowRef window)
{
    if (!window || !window->modalQuit)
        return paramErr;
    *std::exchange(window->modalQuit, nullptr) = true;
    // Set on a shown window, the modality would stay and keep blocking the other windows after this one hides.
    return ChangeModality(window, Qt::NonModal);
}

OSStatus BeginAppModalStateForWindow(WindowRef window)
{
    return ChangeModality(window, Qt::ApplicationModal);
}

OSStatus EndAppModalStateForWindow(WindowRef window)
{
    return ChangeModality(window, Qt::NonModal);
}

OSStatus ShowSheetWindow(WindowRef sheet, WindowRef parent)
{
    if (!sheet || !parent || sheet == parent)
        return paramErr;
    DetachSheet(sheet);
    sheet->sheetParent = parent;
    sheet->widget->setParent(parent->widget, Qt::Sheet);
    sheet->widget->setWindowModality(Qt::WindowModal);
    // Hung from the top of the parent's content, centred across it.
    const QRect frame = parent->widget->geometry();
    sheet->widget->move(frame.x() + (frame.width() - sheet->widget->width()) / 2, frame.y() + GetWindowContentTop(parent));
    sheet->widget->show();
    TellSheetChange(parent);
    return noErr;
}

void SetSheetChangeHandler(std::function<void(WindowRef parent)> handler)
{
    SheetChangeHandler() = std::move(handler);
}

OSStatus HideSheetWindow(WindowRef sheet)
{
    if (!sheet || !sheet->sheetParent)
        return paramErr;
    DetachSheet(sheet);
    return noErr;
}

bool HIWindowIsDocumentModalTarget(WindowRef window)
{
    return window != nullptr && std::ranges::any_of(WindowOrder(), [window](WindowRef other) {
               return other->sheetParent == window && other->widget->isVisible();
           });
}

bool IsUserCancelEventRef(EventRef event)
{
    if (!event || GetEventClass(event) != kEventClassKeyboard || GetEventKind(event) != kEventRawKeyDown)
        return false;
    UInt32 keyCode = 0;
    char character = 0;
    UInt32 modifiers = 0;
    GetEventParameter(event, kEventParamKeyCode, typeUInt32, nullptr, sizeof(keyCode), nullptr, &keyCode);
    GetEventParameter(event, kEventParamKeyMacCharCodes, typeChar, nullptr, sizeof(character), nullptr, &character);
    GetEventParameter(event, kEventParamKeyModifiers, typeUInt32, nullptr, sizeof(modifiers), nullptr, &modifiers);
    const bool escape = keyCode == kEscapeKeyCode || static_cast<unsigned char>(character) == kEscapeCharacter;
    return escape || (character == '.' && (modifiers & cmdKey));
}

struct StRestoreActiveWindow::Saved {
    QPointer<QWidget> window = QApplication::activeWindow();
};

StRestoreActiveWindow::StRestoreActiveWindow() : mSaved(std::make_unique<Saved>()) {}

StRestoreActiveWindow::~StRestoreActiveWindow()
{
    QWidget* window = mSaved->window.data();
    if (!window || !window->isVisible())
        return;
    window->activateWindow();
    // Qt tells of the activation later, or not at all when it never saw the window lose it.
    if (auto* toolbox = dynamic_cast<ToolboxWindowWidget*>(window)) {
        SetUserFocusEventTarget(toolbox->GetWindow()->target);
        toolbox->SendActivated();
    }
}

QWidget* GetWindowWidget(WindowRef window)
{
    return window ? window->widget : nullptr;
}

WindowRef GetWindowFromWidget(QWidget* widget)
{
    auto* window = dynamic_cast<ToolboxWindowWidget*>(widget);
    return window ? window->GetWindow() : nullptr;
}
