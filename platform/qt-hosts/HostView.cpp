/*
 * Puts a client's own drawing and input behind a Qt child widget. The widget keeps an offscreen
 * port: a paint has the client redraw that port only when content is due, then copies the exposed
 * part to the screen. Input and focus events go straight to the client while one is set. The outer
 * class reaches the widget through a guarded pointer, because the parent widget owns it too and
 * may delete it first; apart from destruction, its methods need the widget alive.
 */
#include "platform/qt-hosts/HostView.h"

#include "Core/Common/questions/OBUserInteraction.h"
#include "platform/toolbox/MacWindows.h"
#include "platform/drawing/QtDrawing.h"
#include "platform/toolbox/QtEvents.h"

#include <QFocusEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QWheelEvent>
#include <QWidget>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

constexpr int kWheelStep = 120;

Drawing::Point LocalPoint(const QMouseEvent& event)
{
    // Rounds to the nearest whole point, so 10.6 becomes 11.
    const QPoint point = event.position().toPoint();
    return {point.x(), point.y()};
}

// Shows the view's port and hands its input to the client.
class HostSurface : public QWidget {
public:
    HostSurface(QWidget& parent, const Drawing::Rect& frame) : QWidget(&parent), port(1, 1)
    {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_InputMethodEnabled);
        // Each paint covers its area with the port image.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setGeometry(Drawing::ToQRect(frame));
        // Qt holds back the resize event of a widget not yet shown, so the port gets its size
        // here. It is kept at least one pixel each way, even for an empty frame.
        port.Resize(std::max(1, width()), std::max(1, height()));
    }

    // Makes the port current, covering the view; the previous port is handed back.
    Drawing::Port* Focus()
    {
        // Origin and clip are set afresh, so nothing a client left from earlier drawing carries
        // over. The caller must set the returned port again when done.
        Drawing::Port* saved = &Drawing::GetPort();
        port.SetOrigin({0, 0});
        port.SetClip(Drawing::Region(port.GetBounds()));
        Drawing::SetPort(&port);
        return saved;
    }

    HostViewClient* client = nullptr;
    Drawing::ImagePort port;
    // True at first, so that the first paint asks the client to draw. While false, a paint only
    // copies the port again.
    bool contentDue = true;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        // The flag is cleared before the client draws, so a SetNeedsDisplay made during DrawHost
        // still counts for the next paint.
        if (std::exchange(contentDue, false) && client) {
            Drawing::Port* saved = Focus();
            client->DrawHost();
            Drawing::SetPort(saved);
        }
        QPainter painter(this);
        painter.drawImage(event->rect(), port.GetImage(), event->rect());
    }

    void resizeEvent(QResizeEvent*) override
    {
        // The port has its new size before the client hears of the change, so a client that looks
        // at the port then finds the new bounds.
        port.Resize(std::max(1, width()), std::max(1, height()));
        contentDue = true;
        if (client)
            client->HostBoundsChanged();
    }

    // Tab is the client's key, not a move along Qt's focus chain.
    bool focusNextPrevChild(bool) override { return false; }

    // Text an input method commits arrives as the keys that type it.
    void inputMethodEvent(QInputMethodEvent* event) override
    {
        // A commit of "ab" becomes two key presses with key code 0, each going through the same
        // character check as a typed key.
        for (const QChar character : event->commitString()) {
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(character));
            keyPressEvent(&key);
        }
        event->accept();
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        const auto record = MakeKeyEventRecord(*event);
        // The client's text is Mac Roman: a character outside it is refused aloud, never dropped unheard.
        if (!record && IsUnholdableCharacter(*event))
            return OBUserInteraction::Get().Beep();
        // Without a record or a client the base class ignores the key, which lets Qt offer it to
        // the parent widget.
        if (record && client)
            client->HostKeyDown(*record);
        else
            QWidget::keyPressEvent(event);
    }

    void mousePressEvent(QMouseEvent* event) override { Press(*event, 1); }
    // Qt sends this in place of the second press, so a double click reaches the client as a press
    // with count 1, then one with count 2.
    void mouseDoubleClickEvent(QMouseEvent* event) override { Press(*event, 2); }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        // A move event names no button of its own; the buttons held are in buttons().
        if (client && (event->buttons() & Qt::LeftButton))
            client->HostMouseDragged(LocalPoint(*event));
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        const auto record = MakeEventRecord(*event);
        if (client && record)
            client->HostMouseUp(*record, LocalPoint(*event));
    }

    void wheelEvent(QWheelEvent* event) override
    {
        // Division truncates towards zero: 240 gives 2, -120 gives -1, and 60 gives 0, which is
        // not handed on.
        const int steps = event->angleDelta().y() / kWheelStep;
        if (client && steps != 0)
            client->HostWheel(steps);
    }

    void focusInEvent(QFocusEvent*) override
    {
        if (client)
            client->HostFocusChanged(true);
    }

    void focusOutEvent(QFocusEvent*) override
    {
        if (client)
            client->HostFocusChanged(false);
    }

private:
    void Press(QMouseEvent& event, int clickCount)
    {
        // Focus moves first, so in an active window the client hears of the focus before the
        // press.
        setFocus(Qt::MouseFocusReason);
        const auto record = MakeEventRecord(event);
        if (client && record)
            client->HostMouseDown(*record, LocalPoint(event), clickCount);
    }
};

} // namespace

struct HostView::Private {
    // Becomes null by itself when the parent deletes the surface, so the destructor never deletes
    // it twice.
    QPointer<HostSurface> surface;
    // The ports current before each LockFocus still open.
    std::vector<Drawing::Port*> savedPorts;
};

HostView::HostView(QWidget& parent, const Drawing::Rect& frame) : d(std::make_unique<Private>())
{
    d->surface = new HostSurface(parent, frame);
    // A child added to a parent already on screen stays hidden until shown.
    d->surface->show();
}

HostView::~HostView()
{
    delete d->surface.data();
}

void HostView::SetClient(HostViewClient* client)
{
    // Only the pointer changes: a client set after the first paint draws once a resize or
    // SetNeedsDisplay makes content due.
    d->surface->client = client;
}

QWidget& HostView::Widget() const
{
    return *d->surface;
}

Drawing::Rect HostView::GetBounds() const
{
    // Height comes before width: a surface 300 wide and 200 high gives {0, 0, 200, 300}.
    return {0, 0, d->surface->height(), d->surface->width()};
}

void HostView::SetFrame(const Drawing::Rect& frame)
{
    d->surface->setGeometry(Drawing::ToQRect(frame));
}

WindowRef HostView::GetWindow() const
{
    return GetWindowFromWidget(d->surface->window());
}

bool HostView::IsWindowKey() const
{
    return d->surface->isActiveWindow();
}

bool HostView::IsFirstResponder() const
{
    // The window's own focus widget is compared because hasFocus() is false while the window is
    // inactive.
    return d->surface->window()->focusWidget() == d->surface;
}

void HostView::BecomeFirstResponder()
{
    d->surface->setFocus(Qt::OtherFocusReason);
}

void HostView::ResignFirstResponder()
{
    if (!IsFirstResponder())
        return;
    // Asked before clearFocus, after which it would be false either way. When true, focusOutEvent
    // tells the client, and telling it again below would double the notice.
    const bool told = d->surface->hasFocus();
    d->surface->clearFocus();
    // Qt sends no focus-out to a widget of an inactive window.
    if (!told && d->surface->client)
        d->surface->client->HostFocusChanged(false);
}

void HostView::SetFocusable(bool focusable)
{
    d->surface->setFocusPolicy(focusable ? Qt::StrongFocus : Qt::NoFocus);
}

void HostView::LockFocus()
{
    d->savedPorts.push_back(d->surface->Focus());
}

void HostView::UnlockFocus()
{
    // An unlock without a matching lock does nothing.
    if (d->savedPorts.empty())
        return;
    Drawing::SetPort(d->savedPorts.back());
    d->savedPorts.pop_back();
    // contentDue stays as it was, so the coming paint shows what was just drawn without asking the
    // client to draw over it.
    d->surface->update();
}

Drawing::ImagePort& HostView::GetPort() const
{
    return d->surface->port;
}

void HostView::SetNeedsDisplay()
{
    // The client draws later, in the paint event, so several calls before it cost one drawing.
    d->surface->contentDue = true;
    d->surface->update();
}

HIPoint HostView::ConvertToWindow(HIPoint point) const
{
    const QPointF converted = d->surface->mapTo(d->surface->window(), QPointF(point.x, point.y));
    return {converted.x(), converted.y()};
}

HIPoint HostView::ConvertFromWindow(HIPoint point) const
{
    const QPointF converted = d->surface->mapFrom(d->surface->window(), QPointF(point.x, point.y));
    return {converted.x(), converted.y()};
}

Drawing::Rect HostView::GetWindowFrame() const
{
    const QWidget* window = d->surface->window();
    // The origin is that of the window's content, without the title bar and borders around it.
    return Drawing::FromQRect(QRect(window->mapToGlobal(QPoint(0, 0)), window->size()));
}
