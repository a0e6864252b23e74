/*
 * Draws the pages of an attached document. DrawSelf splits the pane into one or two areas,
 * DrawPage centres a fitted sheet of paper in each, and DrawPicture prints the page at full size
 * off screen and scales it onto that sheet. Attaching puts the text into page layout through
 * mLayout; the page count is asked of the document on each call and is 0 once detached.
 */
#include "Macintosh/printing/PrintPreviewPane.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/printing/OBPrintPreviewContext.h"
#include "Core/Common/graphics/OBRegion.h"
#include "Core/Common/values/OBUnits.h"
#include "Core/Macintosh/graphics/OMGraphicsImp.h"
#include "TxeText/Common/pages/OBMultiPageText.h"
#include "TxeText/Common/documents/OBTxeDocument.h"
#include "TxeText/Common/pages/StPageLayout.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kHollowFill = 1;
constexpr int kPageInset = 10;
const OBColor kBackdrop{0x8080, 0x8080, 0x8080};
const OBColor kHoleEdge{0x4040, 0x4040, 0x4040};

// Outlines are drawn over finished content, so their brush must not fill: a filled one would paint
// out the pages inside.
OBBrush Hollow()
{
    OBBrush hollow(OBColor::Black(), OBPattern::Solid);
    hollow.mFillKind = kHollowFill;
    return hollow;
}

void Frame(OBGraphics& graphics, const OBGenericRect<int>& rect)
{
    graphics.DrawRect(rect, OBPen(OBColor::Black(), OBPattern::Solid), Hollow());
}

// The oval as rows of whole points, for clipping to it.
OBRegion OvalRegion(const OBGenericRect<int>& oval)
{
    OBRegion region;
    const double radiusX = oval.mDimension.mWidth / 2.0;
    const double radiusY = oval.mDimension.mHeight / 2.0;
    const double centreX = oval.Left() + radiusX;
    for (int row = 0; row < oval.mDimension.mHeight; ++row) {
        // Each row is measured at its middle, hence the 0.5. For an 18 by 18 oval at 0, row 0
        // gives (0.5 - 9) / 9 = -0.944, a half width of about 2.96, and so a strip from 6 to 12.
        const double fromCentre = (row + 0.5 - radiusY) / radiusY;
        const double half = radiusX * std::sqrt(std::max(0.0, 1 - fromCentre * fromCentre));
        const int top = oval.Top() + row;
        region.AddRect({static_cast<int>(std::lround(centreX - half)), top,
                        static_cast<int>(std::lround(centreX + half)), top + 1});
    }
    return region;
}

// Black, edged darker grey, with the backdrop's grey over all but a crescent along the upper left.
void DrawHole(OBGraphics& graphics, const OBGenericRect<int>& hole)
{
    graphics.DrawOval(hole, OBPen(kHoleEdge, OBPattern::Solid), OBBrush(OBColor::Black(), OBPattern::Solid));
    OBGenericRect<int> shifted = hole;
    shifted.OffsetBy({1, 1});
    // The shifted oval reaches one point past the hole at the lower right; clipping to the hole
    // keeps that grey off the paper.
    graphics.SetClipRegion(OvalRegion(hole));
    graphics.DrawOval(shifted, OBPen(kBackdrop, OBPattern::Solid), OBBrush(kBackdrop, OBPattern::Solid));
    graphics.SetClipRegion(OBRegion());
}

// The three holes punched along the left edge of a script page.
void DrawHoleMarks(OBGraphics& graphics, const OBGenericRect<int>& paper)
{
    const double height = paper.mDimension.mHeight / 72.0;
    // Tops in inches from the paper's upper edge. On paper 792 points high, 11 inches, they are 1,
    // 5.375 and 9.75: the middle hole is centred and the last ends an inch above the bottom.
    for (const double top : {1.0, height / 2 - 0.125, height - 1.25}) {
        const OBGenericRect<int> hole(paper.Left() + OBInchesToPoints(0.25), paper.Top() + OBInchesToPoints(top),
                                      paper.Left() + OBInchesToPoints(0.5), paper.Top() + OBInchesToPoints(top + 0.25));
        DrawHole(graphics, hole);
    }
}

// The paper's size, made smaller to fit the area but never larger.
OBGenericDimension<int> FittedSize(const OBGenericDimension<int>& paper, const OBGenericDimension<int>& available)
{
    if (paper.mWidth <= available.mWidth && paper.mHeight <= available.mHeight)
        return paper;
    // The smaller ratio serves both sides, so the proportions hold: paper of 612 by 792 in a room
    // of 306 by 500 takes 0.5, not 0.63, and becomes 306 by 396.
    const double scale = std::min(static_cast<double>(available.mWidth) / paper.mWidth,
                                  static_cast<double>(available.mHeight) / paper.mHeight);
    return {static_cast<int>(paper.mWidth * scale), static_cast<int>(paper.mHeight * scale)};
}

} // namespace

PrintPreviewPane::PrintPreviewPane(LStream& stream) : LPane(stream.RequireFrame(), stream.ReadPaneID()) {}

PrintPreviewPane::~PrintPreviewPane() = default;

void PrintPreviewPane::Attach(OBTxeDocument& document)
{
    // The old layout must end before the new one begins; with the same document attached again,
    // its late end would undo the new layout.
    Detach();
    mLayout = std::make_unique<StPageLayout>(*document.GetText());
    mPrinter = &document;
}

void PrintPreviewPane::Detach()
{
    mPrinter = nullptr;
    mLayout.reset();
}

OBMultiPageText* PrintPreviewPane::GetText() const
{
    return mPrinter ? mPrinter->GetText() : nullptr;
}

std::int32_t PrintPreviewPane::PageCount() const
{
    return mPrinter ? mPrinter->GetPageCount() : 0;
}

bool PrintPreviewPane::SetPage(std::int32_t page)
{
    // With no pages the upper bound is held at 0, as std::clamp needs its bounds in order. Of 5
    // pages, a request for 9 gives 4.
    mCurrentPage = std::clamp(page, 0, std::max(PageCount() - 1, 0));
    return true;
}

void PrintPreviewPane::DrawSelf(Drawing::Port& port)
{
    OBGraphics graphics(std::make_unique<OMGraphicsImp>(port));
    const OBGenericRect<int> frame(0, 0, GetFrame().Width(), GetFrame().Height());
    const OBGenericRect<int> inside(frame.Left() + 1, frame.Top() + 1, frame.Right() - 1, frame.Bottom() - 1);
    if (mTwoPages) {
        const int middle = (inside.Left() + inside.Right()) / 2;
        DrawPage(graphics, mCurrentPage, {inside.Left(), inside.Top(), middle, inside.Bottom()});
        DrawPage(graphics, mCurrentPage + 1, {middle, inside.Top(), inside.Right(), inside.Bottom()});
    } else {
        DrawPage(graphics, mCurrentPage, inside);
    }
    Frame(graphics, frame);
}

void PrintPreviewPane::DrawPage(OBGraphics& graphics, std::int32_t page, const OBGenericRect<int>& area)
{
    // The place of a page past the last is the backdrop, not what the window held before.
    graphics.FillRect(area, kBackdrop);
    // Also stops a detached pane, whose page count is 0, before mPrinter is used below.
    if (page < 0 || page >= PageCount())
        return;
    const OBGenericRect<int> paper = OBPrintAreaInfo().GetDocumentPaperRect(mPrinter->GetPrintSpec());
    const OBGenericDimension<int> size =
        FittedSize(paper.mDimension, {area.mDimension.mWidth - 2 * kPageInset, area.mDimension.mHeight - 2 * kPageInset});
    // An area narrower than the two insets leaves a negative room and so a negative size; only the
    // backdrop is drawn then.
    if (size.mWidth <= 2 || size.mHeight <= 2)
        return;
    OBGenericRect<int> sheet(0, 0, size.mWidth, size.mHeight);
    sheet.OffsetBy({area.Left() + (area.mDimension.mWidth - size.mWidth) / 2,
                    area.Top() + (area.mDimension.mHeight - size.mHeight) / 2});
    // Keeps the page off its outline and shadow: a sheet from 0 to 100 is clipped to 1 to 98,
    // while the shadow runs along 99.
    graphics.SetClipRegion(OBRegion(OBGenericRect<int>(sheet.Left() + 1, sheet.Top() + 1, sheet.Right() - 2,
                                                       sheet.Bottom() - 2)));
    graphics.FillRect(sheet, OBColor::White());
    DrawPicture(graphics, page, sheet);
    graphics.SetClipRegion(OBRegion());
    Frame(graphics, {sheet.Left(), sheet.Top(), sheet.Right() - 1, sheet.Bottom() - 1});
    const OBPen shadow(OBColor::Black(), OBPattern::Solid);
    graphics.DrawLine({sheet.Left() + 2, sheet.Bottom() - 1}, {sheet.Right() - 1, sheet.Bottom() - 1}, shadow);
    graphics.DrawLine({sheet.Right() - 1, sheet.Top() + 2}, {sheet.Right() - 1, sheet.Bottom() - 1}, shadow);
}

void PrintPreviewPane::DrawPicture(OBGraphics& graphics, std::int32_t page, const OBGenericRect<int>& pageRect)
{
    const OBPrintSpec spec = mPrinter->GetPrintSpec();
    OBPrintAreaInfo area;
    const OBGenericRect<int> paper = area.GetDocumentPaperRect(spec);
    const std::unique_ptr<OBGraphics> picture = OBGraphics::CreateOffscreen(paper);
    // Without an off-screen picture the sheet stays white inside its outline.
    if (!picture)
        return;
    OBPrintContext job(std::make_unique<OBPrintPreviewContext>(*picture, area.GetPageRect(spec)));
    mPrinter->PrintPage(job, page);
    // Drawn after the page, so that the holes lie over its text, and before the scaling, as they
    // are measured in paper points.
    DrawHoleMarks(*picture, paper);
    graphics.DrawOffscreen(*picture, paper, pageRect);
}
