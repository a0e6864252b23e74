// A surface the program draws on: its backdrop picture, then what Paint draws. Controls put inside it
// (SetParentControl) are clipped by it and move when it scrolls.
#pragma once

#include "platform/rbframework/Control.h"
#include "platform/rbframework/Graphics.h"
#include "platform/rbframework/Picture.h"
#include "platform/rbframework/RBEvent.h"

#include <memory>

class Canvas : public Control {
public:
    Canvas();

    const std::shared_ptr<Picture>& Backdrop() const { return mBackdrop; }
    void SetBackdrop(std::shared_ptr<Picture> backdrop);
    // Moves the controls inside by dx and dy pixels (negative: left and up) and draws again.
    void Scroll(int dx, int dy);

    RBEvent<void(Graphics& g)> Paint;
    // A press at x and y in the canvas; true when handled.
    RBEvent<bool(int x, int y)> MouseDown;

    // Draws the backdrop and raises Paint, for the canvas's widget.
    void Draw(QPainter& painter);

private:
    std::shared_ptr<Picture> mBackdrop;
};
