/*
 * Translates QPainter's drawing calls into PDF page operators. updateState only records the
 * transform, brush, opacity and clip; a drawing call then writes whatever the page does not have
 * yet, remembered in mClipWritten, mFillWritten and mOpacityWritten, and after that its shape.
 * Shapes are mapped to page coordinates before they are written, while images carry the transform
 * as a matrix. Text goes to the document's text runs, each tied to a position in the page's
 * content.
 */
#include "platform/pdf/PdfPaintEngine.h"

#include "platform/pdf/PdfDocument.h"
#include "platform/pdf/PdfFont.h"
#include "platform/pdf/PdfOutput.h"
#include "platform/pdf/PdfTextRuns.h"

#include <QImage>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace Drawing {

namespace {

QPaintEngine::PaintEngineFeatures PdfFeatures()
{
    // PDF mixes colours only by opacity: raster operations and other compositions are left to pixel devices.
    return QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) &
           ~QPaintEngine::PaintEngineFeatures(QPaintEngine::RasterOpModes | QPaintEngine::PorterDuff |
                                              QPaintEngine::BlendModes | QPaintEngine::PerspectiveTransform);
}

bool IsPattern(Qt::BrushStyle style)
{
    // Relies on Qt numbering these styles in one unbroken range. Gradients and textures lie
    // outside it, and PrepareFill paints them in the brush's plain colour.
    return style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern;
}

} // namespace

PdfPaintEngine::PdfPaintEngine(PdfDocument& document) : QPaintEngine(PdfFeatures()), mDocument(document) {}

void PdfPaintEngine::DidStartPage()
{
    // A new page starts without a clip, at full opacity and with no fill colour known, so a
    // missing clip already counts as written.
    mClipWritten = !mClip;
    mFillWritten.reset();
    mOpacityWritten = 1;
}

bool PdfPaintEngine::begin(QPaintDevice*)
{
    // Nothing is reset here: what has been written is tracked by page, through DidStartPage, and
    // not by painter.
    setActive(true);
    return true;
}

bool PdfPaintEngine::end()
{
    setActive(false);
    return true;
}

void PdfPaintEngine::updateState(const QPaintEngineState& state)
{
    const QPaintEngine::DirtyFlags flags = state.state();
    // The transform is taken before the clip below, which is mapped with it. The clip is then kept
    // in page coordinates, so later transforms do not move it.
    if (flags & DirtyTransform)
        mTransform = state.transform();
    if (flags & DirtyBrush)
        mBrush = state.brush();
    if (flags & DirtyOpacity)
        mOpacity = state.opacity();
    if (flags & DirtyHints)
        mSmooth = state.renderHints() & QPainter::SmoothPixmapTransform;
    if (flags & (DirtyClipRegion | DirtyClipPath)) {
        // A region is a set of whole-number rectangles, so a clip path is flattened and its edges
        // fall on whole points.
        QRegion area = (flags & DirtyClipRegion)
                           ? mTransform.map(state.clipRegion())
                           : QRegion(mTransform.map(state.clipPath()).toFillPolygon().toPolygon(),
                                     state.clipPath().fillRule());
        switch (state.clipOperation()) {
        case Qt::NoClip:
            mClip.reset();
            break;
        case Qt::IntersectClip:
            mClip = mClip ? (*mClip & area) : area;
            break;
        case Qt::ReplaceClip:
            mClip = area;
            break;
        }
        mClipWritten = false;
    }
    if ((flags & DirtyClipEnabled) && !state.isClipEnabled()) {
        mClip.reset();
        mClipWritten = false;
    }
}

std::string& PdfPaintEngine::Out()
{
    return mDocument.Content();
}

void PdfPaintEngine::AppendPoint(QPointF point)
{
    // Mapped here, so the page's own matrix stays untouched; the trailing space separates the
    // point from the operator or number after it.
    point = mTransform.map(point);
    std::string& out = Out();
    AppendPdfNumber(out, point.x());
    out += ' ';
    AppendPdfNumber(out, point.y());
    out += ' ';
}

void PdfPaintEngine::WriteClip()
{
    if (mClipWritten)
        return;
    // The clip can only narrow inside a saved state: the state is restored and saved again.
    std::string& out = Out();
    // Q drops the old clip but also the fill and opacity set since the last q, so both are
    // forgotten below and the text runs are told as well. It counts on a saved state being open on
    // the page.
    out += "Q q\n";
    if (mClip) {
        // All the rectangles form one path, and W then clips to their union; a separate W for each
        // would intersect them instead.
        for (const QRect& rect : *mClip) {
            out += std::to_string(rect.x()) + ' ' + std::to_string(rect.y()) + ' ' + std::to_string(rect.width()) +
                   ' ' + std::to_string(rect.height()) + " re\n";
        }
        out += "W n\n";
    }
    mClipWritten = true;
    mFillWritten.reset();
    mOpacityWritten = 1;
    mDocument.TextRuns().StateRestored();
}

bool PdfPaintEngine::PrepareFill(const QColor& color, Qt::BrushStyle brushStyle)
{
    // False tells the caller to write nothing. The check for an empty clip also keeps WriteClip
    // from clipping with no path at all.
    if (brushStyle == Qt::NoBrush || (mClip && mClip->isEmpty()))
        return false;
    // Clip, opacity and colour must all be written before the caller starts its path, since PDF
    // allows no such operators between building a path and painting it. The clip goes first
    // because writing it forgets the other two.
    WriteClip();
    std::string& out = Out();
    // The painter's opacity and the colour's alpha become one value: 0.5 with an alpha of 128 out
    // of 255 gives 0.251. Rounding lets nearly equal values share a state.
    const double opacity = std::round(mOpacity * color.alphaF() * 1000) / 1000;
    if (opacity != mOpacityWritten) {
        out += '/' + mDocument.OpacityName(opacity) + " gs\n";
        mOpacityWritten = opacity;
    }
    const int style = IsPattern(brushStyle) ? brushStyle : Qt::SolidPattern;
    QRgba64 rgb = color.rgba64();
    // Alpha is left out of the comparison because the opacity carries it: the same red at another
    // alpha needs no new colour operator.
    rgb.setAlpha(0xFFFF);
    if (mFillWritten && mFillWritten->first == rgb && mFillWritten->second == style)
        return true;
    // A pattern takes its colour from the three numbers before its name, which needs its own
    // colour space selected first. Going back to a solid colour needs no cs, as rg selects RGB
    // itself.
    if (style != Qt::SolidPattern)
        out += '/' + std::string(PdfDocument::PatternColorSpaceName()) + " cs ";
    for (const double component : {color.redF(), color.greenF(), color.blueF()}) {
        AppendPdfNumber(out, component);
        out += ' ';
    }
    out += style == Qt::SolidPattern ? "rg\n" : '/' + mDocument.PatternName(style) + " scn\n";
    mFillWritten.emplace(rgb, style);
    return true;
}

void PdfPaintEngine::Fill(Qt::FillRule rule)
{
    Out() += rule == Qt::OddEvenFill ? "f*\n" : "f\n";
}

void PdfPaintEngine::drawPath(const QPainterPath& path)
{
    // The path is checked first, so that an empty one writes no state either.
    if (path.isEmpty() || !PrepareFill(mBrush.color(), mBrush.style()))
        return;
    AppendPath(path);
    Fill(path.fillRule());
}

void PdfPaintEngine::AppendPath(const QPainterPath& path)
{
    // Builds the path without painting it; the caller must follow with Fill.
    std::string& out = Out();
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element& element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            AppendPoint(element);
            out += "m\n";
            break;
        case QPainterPath::LineToElement:
            AppendPoint(element);
            out += "l\n";
            break;
        case QPainterPath::CurveToElement:
            AppendPoint(element);
            // Qt stores a curve as three elements: this one holds the first control point, the
            // next two hold the second control point and the end. The index skips those two
            // afterwards.
            AppendPoint(path.elementAt(i + 1));
            AppendPoint(path.elementAt(i + 2));
            out += "c\n";
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
}

void PdfPaintEngine::drawRects(const QRectF* rects, int count)
{
    if (count <= 0 || !PrepareFill(mBrush.color(), mBrush.style()))
        return;
    std::string& out = Out();
    for (int i = 0; i < count; ++i) {
        const QRectF& rect = rects[i];
        // The re operator takes a width and height along the page's axes, which survive only a
        // translation: moved by (10, 20), a 5 by 5 rectangle at the origin becomes 10 20 5 5 re.
        // Under scaling or rotation the four corners are mapped one by one.
        if (mTransform.type() <= QTransform::TxTranslate) {
            AppendPoint(rect.topLeft());
            AppendPdfNumber(out, rect.width());
            out += ' ';
            AppendPdfNumber(out, rect.height());
            out += " re\n";
        } else {
            AppendPoint(rect.topLeft());
            out += "m ";
            for (const QPointF& corner : {rect.topRight(), rect.bottomRight(), rect.bottomLeft()}) {
                AppendPoint(corner);
                out += "l ";
            }
            out += "h\n";
        }
    }
    // One fill for the whole call, so a translucent brush does not darken where its rectangles
    // overlap.
    Fill(Qt::WindingFill);
}

void PdfPaintEngine::drawRects(const QRect* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(rects[i]);
        // Each rectangle is a fill of its own, but the colour is written again only when it has
        // changed.
        drawRects(&rect, 1);
    }
}

void PdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    // A polyline has no interior to fill. For the other modes the last point need not be joined to
    // the first, as filling closes an open path.
    if (count < 2 || mode == PolylineMode || !PrepareFill(mBrush.color(), mBrush.style()))
        return;
    std::string& out = Out();
    AppendPoint(points[0]);
    out += "m\n";
    for (int i = 1; i < count; ++i) {
        AppendPoint(points[i]);
        out += "l\n";
    }
    Fill(mode == OddEvenMode ? Qt::OddEvenFill : Qt::WindingFill);
}

void PdfPaintEngine::drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source)
{
    drawImage(target, pixmap.toImage(), source, Qt::AutoColor);
}

void PdfPaintEngine::drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                               Qt::ImageConversionFlags)
{
    if (image.isNull() || target.isEmpty() || (mClip && mClip->isEmpty()))
        return;
    // PrepareFill is not used, since an image needs no fill colour; clip and opacity are brought
    // up to date here instead.
    WriteClip();
    std::string& out = Out();
    if (mOpacity != mOpacityWritten) {
        // Written before the q below, so that it outlasts the Q and mOpacityWritten stays true.
        out += '/' + mDocument.OpacityName(mOpacity) + " gs\n";
        mOpacityWritten = mOpacity;
    }
    // The source is widened to whole pixels and cut to the image; a copy is made only when a part
    // of the image is wanted.
    const QRect part = source.toAlignedRect() & image.rect();
    const std::string name = mDocument.ImageName(part == image.rect() ? image : image.copy(part), mSmooth);
    // The q and Q confine both matrices to this image. The later cm applies first: the image is
    // placed on its target, and the painter's transform then moves the target.
    out += "q ";
    if (!mTransform.isIdentity()) {
        for (const double value : {mTransform.m11(), mTransform.m12(), mTransform.m21(), mTransform.m22(),
                                   mTransform.dx(), mTransform.dy()}) {
            AppendPdfNumber(out, value);
            out += ' ';
        }
        out += "cm ";
    }
    // The image's first row is its top: the unit square is turned upright onto the target.
    for (const double value : {target.width(), 0.0, 0.0, -target.height(), target.left(), target.bottom()}) {
        // A target at (10, 20) of 30 by 40 gives 30 0 0 -40 10 60: the image's top left corner,
        // (0, 1) in the unit square, lands on (10, 20).
        AppendPdfNumber(out, value);
        out += ' ';
    }
    out += "cm /" + name + " Do Q\n";
}

void PdfPaintEngine::DrawText(const Text& text)
{
    // The painter hands its state over at its next drawing call; text is drawn outside those calls.
    syncState();
    clearDirty(AllDirty);
    if (text.glyphs.empty() || !PrepareFill(text.ink, Qt::SolidPattern))
        return;
    PdfFont& font = mDocument.FontFor(text.face);
    if (!font.HasOutlines())
        DrawOutlines(text);
    // The glyphs' ids and advances are settled here, where the font records what the pages use; the run's
    // commands are written as the page is compressed.
    PdfTextRuns& runs = mDocument.TextRuns();
    // AddGlyphs makes room for this many ids and advances, and the loop below must fill it all.
    const std::size_t count = text.glyphs.size();
    const PdfTextRuns::Room room = runs.AddGlyphs(text.lefts.data(), count);
    const double toPoints = text.size / 1000;
    for (std::size_t i = 0; i < count; ++i) {
        // A copy, because UseGlyph changes the id to 0 when the face lacks the glyph. A glyph
        // without a matching character is recorded with 0.
        std::uint32_t glyph = text.glyphs[i];
        const double width = font.UseGlyph(glyph, i < text.characters.size() ? text.characters[i] : 0);
        room.glyphs[i] = glyph;
        // Advances come in thousandths of the size: 500 at 12 points is 6 points.
        room.advances[i] = width * toPoints;
    }
    // Text space is turned upright again on the page's downward y.
    const QPointF origin = mTransform.map(QPointF(text.lefts.front(), text.baseline));
    // The content's length marks where the run belongs, so it is read after PrepareFill has
    // written the clip and colour. The run keeps a pointer to the font, which must stay in place
    // until the page is compressed.
    runs.Add(PdfTextRuns::Run{&font, text.size, Out().size(),
                              {mTransform.m11(), mTransform.m12(), -mTransform.m21(), -mTransform.m22()}, origin.x(),
                              origin.y()});
}

void PdfPaintEngine::DrawOutlines(const Text& text)
{
    // Outlines come at the face's own pixel size: at 1000 pixels, text of 12 points is scaled by
    // 0.012.
    const double scale = text.size / text.face.pixelSize();
    QPainterPath glyphs;
    for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
        // Puts the glyph's origin at its left edge on the baseline; AppendPath applies the
        // painter's transform afterwards.
        const QTransform place(scale, 0, 0, scale, text.lefts[i], text.baseline);
        glyphs.addPath(place.map(text.face.pathForGlyph(text.glyphs[i])));
    }
    if (glyphs.isEmpty())
        return;
    // Uses the ink that DrawText has already set through PrepareFill.
    AppendPath(glyphs);
    Fill(Qt::WindingFill);
}

} // namespace Drawing
