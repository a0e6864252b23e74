/*
 * Works out a print job's geometry from the record's paper and orientation. DefaultPrinterPaper
 * fills the paper in points, GetSheet turns it, and GetPaperRect and GetPageRect round the turned
 * sheet to whole coordinates with the printable corner at (0, 0). The rectangles are computed anew
 * at each call, so a changed paper or orientation shows at once.
 */
#include "platform/toolbox/PrintRecord.h"

#include "Core/Common/base/OBException.h"
#include "platform/toolbox/PrintSystem.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <cmath>

namespace Printing {

Paper DefaultPrinterPaper()
{
    // Asked before any QPrinterInfo call, as that call is what would load the printer support.
    if (!PrintSystemInReach())
        return Paper{};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return Paper{};
    const QPrinter printer(info);
    QPageLayout layout = printer.pageLayout();
    // minimumMargins answers in the layout's units, so they must be set to points before it is
    // read.
    layout.setUnits(QPageLayout::Point);
    const QSizeF size = layout.pageSize().size(QPageSize::Point);
    const QMarginsF edges = layout.minimumMargins();
    Paper paper;
    paper.id = layout.pageSize().key().toStdString();
    paper.name = layout.pageSize().name().toStdString();
    paper.width = size.width();
    paper.height = size.height();
    paper.margins = {edges.left(), edges.top(), edges.right(), edges.bottom()};
    return paper;
}

PrintRecord::PrintRecord() : mPaper(DefaultPrinterPaper()) {}

Sheet PrintRecord::GetSheet() const
{
    // Margins run left, top, right, bottom: 1, 2, 3, 4 in portrait become 2, 3, 4, 1 in landscape.
    const Drawing::PageMargins& m = mPaper.margins;
    if (mOrientation == Orientation::Portrait)
        return Sheet{mPaper.width, mPaper.height, m};
    // Turned a quarter to the left: the paper's right edge becomes the top.
    return Sheet{mPaper.height, mPaper.width, Drawing::PageMargins{m.top, m.right, m.bottom, m.left}};
}

Drawing::Rect PrintRecord::GetPaperRect() const
{
    const Sheet sheet = GetSheet();
    // An upright 612 by 792 paper with margins of 18 gives top and left -18, bottom 774 and right
    // 594.
    const int left = -static_cast<int>(std::lround(sheet.margins.left));
    const int top = -static_cast<int>(std::lround(sheet.margins.top));
    return Drawing::Rect{top, left, top + static_cast<int>(std::lround(sheet.height)),
                         left + static_cast<int>(std::lround(sheet.width))};
}

Drawing::Rect PrintRecord::GetPageRect() const
{
    const Sheet sheet = GetSheet();
    const Drawing::Rect paper = GetPaperRect();
    // Measured back from the rounded paper rectangle so that the two agree: in the same example
    // the page ends at bottom 756 and right 576.
    return Drawing::Rect{0, 0, paper.bottom - static_cast<int>(std::lround(sheet.margins.bottom)),
                         paper.right - static_cast<int>(std::lround(sheet.margins.right))};
}

void PrintRecord::CloseSession()
{
    // Checked before the count drops, so a surplus close leaves it at zero.
    OB_ASSERT(mSessionCount > 0, "platform/toolbox/PrintRecord.cpp");
    --mSessionCount;
}

} // namespace Printing
