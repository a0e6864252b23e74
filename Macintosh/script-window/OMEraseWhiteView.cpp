/*
 * Paints its whole frame white, then leaves the port set to black on white.
 */
#include "Macintosh/script-window/OMEraseWhiteView.h"

OMEraseWhiteView::OMEraseWhiteView(LStream& stream) : LView(stream.RequireFrame(), stream.ReadPaneID()) {}

void OMEraseWhiteView::ApplyForeAndBackColors(Drawing::Port& port)
{
    port.SetForeColor(Drawing::kBlack);
    port.SetBackColor(Drawing::kWhite);
}

void OMEraseWhiteView::DrawSelf(Drawing::Port& port)
{
    port.SetForeColor(Drawing::kWhite);
    port.PaintRect({0, 0, GetFrame().Height(), GetFrame().Width()});
    // The fore colour is still white from the painting and would carry over to whatever draws
    // next.
    ApplyForeAndBackColors(port);
}
