/*
 * Shows toolbox cursors as Qt's application-wide override cursor and converts the double-click
 * interval to ticks. The setters all end in ShowCursor, so the latest cursor replaces the one
 * before. A QGuiApplication must exist first.
 */
#include "platform/toolbox/Cursors.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>
#include <QStyleHints>

namespace {

// One override cursor at a time, replaced rather than stacked.
void ShowCursor(const QCursor& cursor)
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
}

} // namespace

void SetArrowCursor()
{
    ShowCursor(QCursor(Qt::ArrowCursor));
}

void SetTextCursor()
{
    ShowCursor(QCursor(Qt::IBeamCursor));
}

void SetWatchCursor()
{
    ShowCursor(QCursor(Qt::WaitCursor));
}

OSStatus SetThemeCursor(ThemeCursor cursor)
{
    switch (cursor) {
    case kThemeResizeLeftRightCursor:
        ShowCursor(QCursor(Qt::SplitHCursor));
        break;
    case kThemeResizeUpDownCursor:
        ShowCursor(QCursor(Qt::SplitVCursor));
        break;
    default:
        SetArrowCursor();
        break;
    }
    return noErr;
}

bool SetCursorFromResource(SInt16 cursorID)
{
    // Found relative to the executable's directory, not the working directory.
    const QPixmap image(QCoreApplication::applicationDirPath() + QStringLiteral("/../resources/cursors/%1.png").arg(cursorID));
    if (image.isNull()) {
        SetArrowCursor();
        return false;
    }
    ShowCursor(QCursor(image));
    return true;
}

UInt32 GetDblTime()
{
    // Multiplying first keeps the precision: 400 ms gives 24000 / 1000 = 24 ticks, where dividing
    // first would give 0.
    return static_cast<UInt32>(QGuiApplication::styleHints()->mouseDoubleClickInterval() * 60 / 1000);
}
