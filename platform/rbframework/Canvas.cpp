/*
 * Lets handlers draw on a plain Qt widget and hear its mouse. Paint events reach Draw, which
 * layers the picture, the output of Paint and the kept surface; an event filter turns presses,
 * releases and pointer crossings into the canvas's events. The surface is made on the first call
 * of Graphics and belongs to one size of the control.
 */
#include "platform/rbframework/Canvas.h"

#include "platform/rbframework/RBEventFilter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

#include <algorithm>

namespace {

class CanvasWidget : public QWidget {
public:
    // The base Control takes this widget before the canvas's own members exist, so the constructor
    // may only keep the reference.
    explicit CanvasWidget(Canvas& canvas) : mCanvas(canvas) {}

protected:
    void paintEvent(QPaintEvent* /*event*/) override
    {
        QPainter painter(this);
        mCanvas.Draw(painter);
    }

private:
    Canvas& mCanvas;
};

QPoint MousePosition(QEvent* event)
{
    return static_cast<QMouseEvent*>(event)->position().toPoint();
}

} // namespace

// What was drawn straight on the control; clear where nothing was.
struct Canvas::Surface {
    Surface(int width, int height) : image(width, height, QImage::Format_ARGB32_Premultiplied)
    {
        image.fill(Qt::transparent);
        painter.begin(&image);
    }

    QImage image;
    // Declared after the image so that it is destroyed, and so ends painting, before the image
    // goes.
    QPainter painter;
    ::Graphics graphics{&painter, image.width(), image.height()};
};

Canvas::Canvas() : Control(new CanvasWidget(*this))
{
    mFilter = RBEventFilter::Install(Widget(), [this](QEvent* event) { return Filter(event); });
}

Canvas::~Canvas()
{
    // The widget outlives this part of the control, and hiding it still sends events.
    delete mFilter;
}

bool Canvas::Filter(QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        return MouseDown(MousePosition(event).x(), MousePosition(event).y());
    case QEvent::MouseButtonRelease:
        MouseUp(MousePosition(event).x(), MousePosition(event).y());
        return true;
    case QEvent::Enter:
        MouseEnter();
        return false;
    case QEvent::Leave:
        MouseExit();
        return false;
    default:
        return false;
    }
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> backdrop)
{
    mBackdrop = std::move(backdrop);
    Refresh();
}

void Canvas::Scroll(int dx, int dy)
{
    // Only direct children are moved; what lies deeper goes along with them.
    for (QWidget* child : Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(dx, dy));
    Refresh();
}

::Graphics& Canvas::Graphics()
{
    // An image without width or height cannot be painted on, so a collapsed canvas still gets one
    // pixel.
    const int width = std::max(Width(), 1);
    const int height = std::max(Height(), 1);
    // A change of size drops the old drawing, and with it the Graphics that earlier calls
    // returned.
    if (!mSurface || mSurface->image.width() != width || mSurface->image.height() != height)
        mSurface = std::make_unique<Surface>(width, height);
    return mSurface->graphics;
}

void Canvas::Draw(QPainter& painter)
{
    if (mBackdrop)
        painter.drawImage(0, 0, mBackdrop->Image());
    ::Graphics g(&painter, Width(), Height());
    Paint(g);
    // Paint may draw straight on the control too; that is shown as well.
    if (mSurface)
        painter.drawImage(0, 0, mSurface->image);
}
