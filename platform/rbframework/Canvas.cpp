#include "platform/rbframework/Canvas.h"

#include "platform/rbframework/RBEventFilter.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace {

class CanvasWidget : public QWidget {
public:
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

} // namespace

Canvas::Canvas() : Control(new CanvasWidget(*this))
{
    RBEventFilter::Install(Widget(), [this](QEvent* event) {
        if (event->type() != QEvent::MouseButtonPress)
            return false;
        const QPoint where = static_cast<QMouseEvent*>(event)->position().toPoint();
        return MouseDown(where.x(), where.y());
    });
}

void Canvas::SetBackdrop(std::shared_ptr<Picture> backdrop)
{
    mBackdrop = std::move(backdrop);
    Refresh();
}

void Canvas::Scroll(int dx, int dy)
{
    for (QWidget* child : Widget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        child->move(child->pos() + QPoint(dx, dy));
    Refresh();
}

void Canvas::Draw(QPainter& painter)
{
    if (mBackdrop)
        painter.drawImage(0, 0, mBackdrop->Image());
    Graphics g(&painter, Width(), Height());
    Paint(g);
}
