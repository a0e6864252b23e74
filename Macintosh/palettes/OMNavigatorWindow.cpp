#include "Macintosh/palettes/OMNavigatorWindow.h"

#include "Macintosh/palettes/OMFloatingPaletteImp.h"

OMNavigatorWindow::OMNavigatorWindow()
    : OBNavigatorWindow(std::make_unique<OMFloatingPaletteImp>("Navigator", *this))
{
}
