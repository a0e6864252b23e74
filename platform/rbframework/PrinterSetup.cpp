/*
 * Takes the default paper's size in points, 72 per inch; either early return keeps the member
 * defaults.
 */
#include "platform/rbframework/PrinterSetup.h"

#include <QPageSize>
#include <QPrinterInfo>

PrinterSetup::PrinterSetup()
{
    const QPrinterInfo printer = QPrinterInfo::defaultPrinter();
    if (printer.isNull())
        return;
    const QSize points = printer.defaultPageSize().sizePoints();
    if (points.isEmpty())
        return;
    mPageWidth = points.width();
    mPageHeight = points.height();
}
