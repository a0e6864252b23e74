// A surface the program draws on: its backdrop picture, then what Paint draws, then what was drawn straight
// on it (Graphics). Controls put inside it (SetParentControl) are clipped by it and move when it scrolls.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/RBEvent.h"

#include <memory>

class QEvent;
class QObject;

class Canvas : public Control {
public:
    Canvas();
    ~Canvas() override;

    const std::shared_ptr<Picture>& Backdrop() const { return mBackdrop; }
    void SetBackdrop(std::shared_ptr<Picture> backdrop);
    // Moves the controls inside by dx and dy pixels (negative: left and up) and draws again.
    void Scroll(int dx, int dy);
    // Draws straight on the control, at any time, over the backdrop: what it draws stays until drawn over
    // or the control changes size. Shown at the next paint (Refresh).
    ::Graphics& Graphics();

    RBEvent<void(::Graphics& g)> Paint;
    // A press at x and y in the canvas; true when handled.
    RBEvent<bool(int x, int y)> MouseDown;
    // The release of a press that MouseDown took, wherever the pointer is then.
    RBEvent<void(int x, int y)> MouseUp;
    RBEvent<void()> MouseEnter;
    RBEvent<void()> MouseExit;

    // Draws the backdrop and raises Paint, for the canvas's widget.
    void Draw(QPainter& painter);

private:
    struct Surface;

    bool Filter(QEvent* event);

    QObject* mFilter;
    std::shared_ptr<Picture> mBackdrop;
    std::unique_ptr<Surface> mSurface;
};
