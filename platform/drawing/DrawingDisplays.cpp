/*
 * Converts Qt's list of screens to plain display records, so it needs the application object to
 * exist.
 */
#include "platform/drawing/DrawingDisplays.h"

#include "platform/drawing/QtDrawing.h"

#include <QGuiApplication>
#include <QScreen>

namespace Drawing {

std::vector<Display> ActiveDisplays()
{
    std::vector<Display> displays;
    QList<QScreen*> screens = QGuiApplication::screens();
    QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
        // Taken out before it is put in front, so the primary screen is not listed twice.
        screens.removeAll(primary);
        screens.prepend(primary);
    }
    for (const QScreen* screen : screens)
        displays.push_back(Display{FromQRect(screen->geometry()), FromQRect(screen->availableGeometry()),
                                   screen->depth()});
    return displays;
}

} // namespace Drawing
