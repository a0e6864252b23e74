// The look of the application's grey pop-up buttons: a bevelled, rounded box with an arrow part at its right, drawn
// in three states for black-and-white and for colour screens. The title and the arrow glyph are drawn over it.
#pragma once

#include "platform/drawing/DrawingPort.h"
#include "platform/drawing/DrawingTypes.h"
#include "platform/framework/URegistrar.h"

class OMPopupButtonImp {
public:
    static constexpr ClassIDT class_ID = FourCC("iPuB");
    enum class State { Normal, Pressed, Dimmed };

    // Entry n of the grey ramp, from white (0) down by 0x1111 a step to 0x4444 (11).
    static Drawing::Color Grey(int n);
    // The arrow part's width: 22 pixels for a frame more than 17 high, 19 otherwise.
    static int ArrowWidth(const Drawing::Rect& frame);
    // Draws the state into the port; the pen and colours are as they were afterwards.
    static void Draw(Drawing::Port& port, const Drawing::Rect& frame, State state, bool colour, bool arrowOnly);

private:
    static void DrawBlackAndWhite(Drawing::Port& port, const Drawing::Rect& frame, State state);
    static void DrawColourNormal(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly);
    static void DrawColourPressed(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly);
    static void DrawColourDimmed(Drawing::Port& port, const Drawing::Rect& frame, bool arrowOnly);
};
