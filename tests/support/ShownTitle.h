// A window's title as the user reads it: Qt's placeholder for the modified mark taken out.
#pragma once

#include <QString>
#include <QWidget>

inline QString ShownTitle(const QWidget& window)
{
    QString title = window.windowTitle();
    if (window.isWindowModified() && title.endsWith("[*]"))
        title.chop(3);
    return title.replace("[*][*]", "[*]");
}
