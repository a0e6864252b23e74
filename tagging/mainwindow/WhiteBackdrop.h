// The white page the main window's canvases show behind what they hold.
#pragma once

class Canvas;

// A white picture of the canvas's size; a canvas of 1 pixel or less keeps the backdrop it had.
void SetWhiteBackdrop(Canvas& canvas);
