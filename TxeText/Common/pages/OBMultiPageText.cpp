/*
 * Turns a text's page settings into engine layout flags, page margins and the drawing around each
 * page. The constructor switches the page layout on and installs the hooks through which the
 * engine asks for margins and has its pages drawn. Drawing a page places the header and footer
 * from the stored margins, then adds the extras and, on screen, the desk or the break line. Both
 * page views go back to the frame kept by SavePageArea, so that has to run before either is asked
 * for.
 */
#include "TxeText/Common/pages/OBMultiPageText.h"

#include "Core/Common/graphics/OBGraphics.h"
#include "Core/Common/base/OBNotificationCenter.h"
#include "Core/Common/graphics/OBOffscreenGraphics.h"
#include "Core/Common/printing/OBPrintAreaInfo.h"
#include "Core/Common/values/OBScaling.h"
#include "Core/Common/strings/OBStringUtil.h"
#include "Core/Common/streams/OBIStream.h"
#include "Core/Common/streams/OBOStream.h"
#include "TxeText/Common/text/OBDrawTxeText.h"
#include "TxeText/Common/pages/OBHeaderDisplayObject.h"
#include "TxeText/Common/pages/OBMultiPageTextHooks.h"
#include "TxeText/Common/text/OBTxeConversions.h"
#include "TxeText/Common/text/StDrawPreparation.h"
#include "TxeText/Common/text/StHideSelection.h"
#include "text-engine/txeDocument.h"

#include <algorithm>
#include <cmath>

namespace {

// The page layout counts as on only when both bits are set; a document with just one of them is
// treated as having none.
constexpr std::uint32_t kPageLayoutBits = kTxePagesBelow | kTxePageAreaFixed;
constexpr int kHollowFill = 1;

std::string DecimalPageNumber(std::int32_t number)
{
    return std::to_string(number);
}

std::int32_t ParsedPageNumber(const std::string& label)
{
    return OBStringUtil::StringToInt(label);
}

} // namespace

OBMultiPageText::OBMultiPageText(OBUndoMgr* undoMgr, OBTextListener* listener)
    : OBTxeText(undoMgr, listener), mPageNumberToString(DecimalPageNumber), mPageNumberFromString(ParsedPageNumber)
{
    SetPageLayout(true);
    InstallHooks();
}

OBMultiPageText::~OBMultiPageText() = default;

void OBMultiPageText::InstallHooks()
{
    // The table is read, changed and set again as a whole, so the hooks not replaced here stay as
    // they were. The new layout is needed because the margins hook moves the lines.
    txeHookTable hooks;
    txeGetDocumentHooks(&hooks, EngineDocument());
    OBInstallMultiPageTextHooks(&hooks);
    txeSetDocumentHooks(&hooks, EngineDocument(), txeLayOutAgain::Yes);
}

void OBMultiPageText::SavePageArea()
{
    mSavedPageArea = PageAreaBounds();
}

void OBMultiPageText::LayOutAgain()
{
    // The record goes back unchanged; it is the request to lay out again that makes the engine ask
    // for the margins anew.
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::Yes, EffectiveDrawMode(kTxeDrawDefault));
}

void OBMultiPageText::SetPageSizeFromPrintSpec(const OBPrintSpec& spec)
{
    const std::optional<OBGenericDimension<int>> paper = OBPrintAreaInfo().GetDocumentPaperSize(spec);
    if (!paper)
        return;
    // Only the dimension is replaced, so the page area keeps its origin.
    OBGenericRect<int> frame = PageAreaBounds();
    frame.mDimension = *paper;
    SetFrame(frame);
}

void OBMultiPageText::ShowPageView()
{
    ShowPages(true);
}

void OBMultiPageText::ShowPageBreaks()
{
    ShowPages(false);
}

void OBMultiPageText::ShowPages(bool pageView)
{
    // Both page views use the same engine layout and the same frame. They differ only in the
    // stored flag, by which DrawPageFrame picks the desk or the break line.
    SetPageLayout(true);
    SetFrame(mSavedPageArea);
    RecenterPages();
    mData.mPageView = pageView;
}

void OBMultiPageText::TurnPageLayoutOff()
{
    SetPageLayout(false);
    // The flag is now false as it is with break lines; IsPageLayoutOn tells the two modes apart.
    mData.mPageView = false;
}

std::unique_ptr<OBHeaderDisplayObject> OBMultiPageText::NewHeaderField(std::int32_t kind)
{
    return std::make_unique<OBHeaderDisplayObject>(kind, *this);
}

OBMultiPageText::Margins OBMultiPageText::EffectiveMargins()
{
    const auto [headerHeight, footerHeight] = HeaderFooterHeights();
    const Margins bands = ExtraBands();
    // With a top margin of 72, a header margin of 36 and no band, a header 30 high needs 66 and
    // the top stays 72; one 50 high needs 86 and pushes the text down to 86. A hidden header
    // counts as 0 high, but its margin still counts.
    return {std::max(mData.mTopMargin, headerHeight + bands.top + mData.mHeaderMargin),
            std::max(mData.mBottomMargin, footerHeight + bands.bottom + mData.mFooterMargin)};
}

std::string OBMultiPageText::PageLabel(std::int32_t pageIndex)
{
    // Indexes start at 0: with an offset of 4 the first page is labelled 5, and PageIndexFromLabel
    // turns 5 back into 0.
    return mPageNumberToString(pageIndex + mData.mHeaderMgr.PageNumberOffset() + 1);
}

std::int32_t OBMultiPageText::PageIndexFromLabel(const std::string& label)
{
    return mPageNumberFromString(label) - mData.mHeaderMgr.PageNumberOffset() - 1;
}

void OBMultiPageText::DrawOn(OBGraphics& graphics)
{
    // The preparation, the buffer and the hidden selection last until the method returns and end
    // in reverse order, so their order here matters.
    const StDrawPreparation preparation(DrawPrepMgr());
    if (SurfaceBounds().IsEmpty())
        return;
    const OBOffscreenGraphics buffer(PaintSurface().GetPort());
    const StHideSelection hidden(*this);
    DrawContent(graphics);
}

void OBMultiPageText::EraseBackground(OBGraphics& graphics)
{
    if (IsPageLayoutOn())
        graphics.FillRect(SurfaceBounds(), BackgroundColor());
    else
        OBTxeText::EraseBackground(graphics);
}

bool OBMultiPageText::DrawPage(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                               bool lastPage)
{
    // False tells the page hook to let the styled text's own hook handle the page.
    if (!IsPageLayoutOn())
        return false;
    const auto [headerHeight, footerHeight] = HeaderFooterHeights();
    // The header hangs down from its margin and the footer stands up from its own. On a page from
    // 0 to 792 with margins of 36, a header 30 high takes 36 to 66 and a footer 20 high takes 736
    // to 756.
    const int top = pageRect.Top() + mData.mHeaderMargin;
    const OBGenericRect<int> header(pageRect.Left(), top, pageRect.Right(), top + headerHeight);
    const int bottom = pageRect.Bottom() - mData.mFooterMargin;
    const OBGenericRect<int> footer(pageRect.Left(), bottom - footerHeight, pageRect.Right(), bottom);
    // The clip comes in the text's own unzoomed points, as the page does.
    const OBGenericRect<int> clip = graphics.GetClipRect();
    if (header.Intersects(clip))
        DrawPagePart(PagePart::Header, graphics, pageIndex, header);
    if (footer.Intersects(clip))
        DrawPagePart(PagePart::Footer, graphics, pageIndex, footer);
    DrawPageExtras(graphics, pageIndex, pageRect);
    if (!IsPrinting())
        DrawPageFrame(graphics, pageIndex, pageRect, lastPage);
    return true;
}

void OBMultiPageText::DrawPagePart(PagePart part, OBGraphics& graphics, std::int32_t pageIndex,
                                   const OBGenericRect<int>& area)
{
    OBHeaderMgr& headers = mData.mHeaderMgr;
    const bool header = part == PagePart::Header;
    // The test is on the index, not the label, so the first page is the same one whatever number
    // it starts with.
    if (pageIndex == 0 && !(header ? headers.IsHeaderOnFirstPage() : headers.IsFooterOnFirstPage()))
        return;
    if (!HasPage(pageIndex) || !(header ? headers.IsHeaderVisible() : headers.IsFooterVisible()))
        return;
    OBPagePartText& ready = header ? mHeaderOnPages : mFooterOnPages;
    // Header and footer each keep their own prepared text, so drawing them in turn does not force
    // a new copy for every page. The copy is renewed when the revision, area or zoom changes,
    // while the fields are filled in for each page through NewHeaderField, which a derived class
    // may override.
    OBTxeText& text = ready.ForPage(
        header ? headers.HeaderRevision() : headers.FooterRevision(), area, graphics.GetZoomPerMille(),
        [&] { return header ? headers.NewHeaderText(area) : headers.NewFooterText(area); },
        [&](std::int32_t kind) { return NewHeaderField(kind)->GetText(pageIndex); });
    OBDrawTxeText(graphics, text, area);
}

void OBMultiPageText::DrawPageFrame(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& pageRect,
                                    bool lastPage)
{
    // The frame is drawn at zoom 1000 with coordinates scaled by hand: at zoom 1500 a page bottom
    // of 800 becomes 1200.
    const int zoom = graphics.GetZoomPerMille();
    graphics.SetZoomPerMille(1000);
    const double scale = zoom / 1000.0;
    const OBGenericRect<int> page = OBScaleRect(pageRect, scale);
    if (IsPageView())
        DrawDesk(graphics, pageIndex, page, static_cast<int>(scale * PageGap()), lastPage);
    else
        DrawBreakLine(graphics, page, static_cast<int>(std::lround(scale * PageGap())));
    graphics.SetZoomPerMille(zoom);
}

void OBMultiPageText::DrawBreakLine(OBGraphics& graphics, const OBGenericRect<int>& page, int gap)
{
    const OBGenericRect<int> surface = SurfaceBounds();
    // The strip and the line both start at the page's bottom, so the fill has to come first or it
    // would cover the line.
    graphics.FillRect({surface.Left(), page.Bottom(), surface.Right(), page.Bottom() + gap}, BackgroundColor());
    graphics.DrawLine({page.Left(), page.Bottom()}, {page.Right() - 1, page.Bottom()},
                      OBPen(ForegroundColor(), OBPattern::Solid));
}

void OBMultiPageText::DrawDesk(OBGraphics& graphics, std::int32_t pageIndex, const OBGenericRect<int>& page, int gap,
                               bool lastPage)
{
    const OBGenericRect<int> surface = SurfaceBounds();
    // The first page's desk reaches the top of the surface and the last page's its bottom. Between
    // them, a page from 100 to 900 with a gap of 10 gets a band from 91 to 909.
    const int top = pageIndex == 0 ? surface.Top() : page.Top() - (gap - 1);
    const int bottom = lastPage ? surface.Bottom() : page.Bottom() + (gap - 1);
    // The band is cut to the surface, then to the clip; an empty clip sets no limit.
    OBGenericRect<int> band =
        OBGenericRect<int>::Intersection({surface.Left(), top, surface.Right(), bottom}, surface);
    // An update of a few rows fills only the desk it shows.
    if (const OBGenericRect<int> clip = graphics.GetClipRect(); !clip.IsEmpty())
        band = OBGenericRect<int>::Intersection(band, clip);
    OBGenericRect<int> sheet = page;
    sheet.Inflate(1, 1);
    // The header and footer are already on the page by now, so the desk may be filled only around
    // the sheet, and the outline's brush must be hollow.
    FillDeskAround(graphics, band, sheet);
    OBBrush hollow(OBColor::Black(), OBPattern::Solid);
    hollow.mFillKind = kHollowFill;
    graphics.DrawRect(sheet, OBPen(OBColor::Black(), OBPattern::Solid), hollow);
}

// The band less the sheet is at most four rectangles: above, below, and either side of it.
void OBMultiPageText::FillDeskAround(OBGraphics& graphics, const OBGenericRect<int>& band,
                                     const OBGenericRect<int>& sheet)
{
    // The side parts span only the rows shared by band and sheet, so the corners belong to the
    // parts above and below. For a band from 0 to 300 and a sheet from 20 to 280, those take 0 to
    // 20 and 280 to 300, and the sides 20 to 280.
    const int top = std::max(band.Top(), sheet.Top());
    const int bottom = std::min(band.Bottom(), sheet.Bottom());
    const OBGenericRect<int> parts[] = {
        {band.Left(), band.Top(), band.Right(), std::min(band.Bottom(), sheet.Top())},
        {band.Left(), std::max(band.Top(), sheet.Bottom()), band.Right(), band.Bottom()},
        {band.Left(), top, std::min(band.Right(), sheet.Left()), bottom},
        {std::max(band.Left(), sheet.Right()), top, band.Right(), bottom},
    };
    // A sheet reaching past the band gives parts whose edges cross; the loop relies on IsEmpty to
    // drop them.
    for (const OBGenericRect<int>& part : parts)
        if (!part.IsEmpty())
            graphics.FillRect(part, OBColor::MidGray());
}

OBColor OBMultiPageText::BackgroundColor() const
{
    txeColor color;
    txeGetBackgroundColor(&color, EngineDocument());
    return OBFromTxeColor(color);
}

bool OBMultiPageText::IsPageLayoutOn() const
{
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    return (layout.layoutFlags & kPageLayoutBits) == kPageLayoutBits;
}

void OBMultiPageText::SetPageLayout(bool on)
{
    // The current record is read first so that its other settings survive the change.
    txeLayoutRecord layout;
    txeGetLayoutRecord(&layout, EngineDocument());
    if (on)
        layout.layoutFlags |= kPageLayoutBits;
    else
        layout.layoutFlags &= ~kPageLayoutBits;
    layout.layoutFlags &= ~kTxeNoLazyPlaceholders;
    txeSetLayoutRecord(&layout, EngineDocument(), txeLayOutAgain::Yes, EffectiveDrawMode(kTxeDrawDefault));
    // The posted text is the notification's name, so it has to stay the same as the one its
    // listeners use.
    OBNotificationCenter::Instance().Post("Check to see if max scroll changed", this);
}

void OBMultiPageText::SetPageNumberFormatters(PageNumberToString toString, PageNumberFromString fromString)
{
    // The two functions must undo each other, or PageIndexFromLabel will not find the page that
    // PageLabel named.
    mPageNumberToString = std::move(toString);
    mPageNumberFromString = std::move(fromString);
}

std::pair<int, int> OBMultiPageText::HeaderFooterHeights()
{
    OBHeaderMgr& headers = mData.mHeaderMgr;
    const OBGenericRect<int> area = PageAreaBounds();
    return {headers.IsHeaderVisible() ? headers.HeaderHeight(area) : 0,
            headers.IsFooterVisible() ? headers.FooterHeight(area) : 0};
}

void OBMultiPageText::WriteExtra(OBOStream& stream) const
{
    // The styled text's data comes before the page settings, and ReadExtra depends on that order.
    OBTxeText::WriteExtra(stream);
    stream.WriteObject(mData);
}

void OBMultiPageText::ReadExtra(OBIStream& stream)
{
    OBTxeText::ReadExtra(stream);
    stream.ReadObject(mData);
}
