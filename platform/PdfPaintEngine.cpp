/*
 * Writes fills, images and text as PDF operators onto the document's current content. updateState
 * keeps the painter's transform, brush, opacity and clip; a drawing call then has PrepareFill, or
 * WriteClip for images, write what differs from the state last written, and appends its shapes.
 * The written-state members must match what a viewer would hold at that point, so DidStartPage and
 * WriteClip reset them. Path points are mapped to the page before they are written, while images
 * carry the transform as a matrix. DrawText measures a run, picks its spacing and writes it as one
 * array of strings and adjustments.
 */
#include "platform/PdfPaintEngine.h"

#include "platform/PdfDocument.h"
#include "platform/PdfFont.h"
#include "platform/PdfOutput.h"

#include <QImage>
#include <QPainterPath>
#include <QPixmap>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Drawing {

namespace {

// Spacings a run's gaps are tallied over; a run that varies more keeps adjustments on most glyphs anyway.
constexpr std::size_t kSpacingsTallied = 4;

// A byte of a literal string: half the size of hexadecimal digits. Line ends are escaped, as a reader takes any
// line end in a string for a line feed.
char* WriteStringByte(char* out, unsigned char byte)
{
    // An unescaped bracket or backslash would change where the string ends or how its next byte is
    // read. A byte becomes two characters at most, which the buffer size in DrawText counts on.
    switch (byte) {
    case '(':
    case ')':
    case '\\':
        *out++ = '\\';
        break;
    case '\r':
        *out++ = '\\';
        byte = 'r';
        break;
    case '\n':
        *out++ = '\\';
        byte = 'n';
        break;
    default:
        break;
    }
    *out++ = static_cast<char>(byte);
    return out;
}

// Rounded half away from zero as llround does, inline: every glyph of every run takes two.
long long RoundedToWhole(double value)
{
    // The cast cuts towards zero, so half is added away from it first: 2.5 becomes 3 and -2.5
    // becomes -3. The value must fit a long long.
    return static_cast<long long>(value + (value < 0 ? -0.5 : 0.5));
}

QPaintEngine::PaintEngineFeatures PdfFeatures()
{
    // PDF mixes colours only by opacity: raster operations and other compositions are left to pixel devices.
    return QPaintEngine::PaintEngineFeatures(QPaintEngine::AllFeatures) &
           ~QPaintEngine::PaintEngineFeatures(QPaintEngine::RasterOpModes | QPaintEngine::PorterDuff |
                                              QPaintEngine::BlendModes | QPaintEngine::PerspectiveTransform);
}

} // namespace

// Text set at whole points from fractional advances repeats a few adjustments over and over.
char* PdfPaintEngine::AdjustmentsWritten::Write(char* out, long long thousandths)
{
    // Each number has one slot, and two numbers that share a slot replace each other. The cast to
    // unsigned keeps the index in range for negative adjustments too.
    Entry& entry = entries[static_cast<unsigned long long>(thousandths) % entries.size()];
    // A length of zero marks an empty slot, whatever number it holds.
    if (entry.length == 0 || entry.thousandths != thousandths) {
        entry.thousandths = thousandths;
        entry.length = static_cast<std::size_t>(WritePdfThousandths(entry.text.data(), thousandths) - entry.text.data());
    }
    std::memcpy(out, entry.text.data(), entry.length);
    return out + entry.length;
}

namespace {

bool IsPattern(Qt::BrushStyle style)
{
    // Relies on the order of Qt's enumeration: no brush and solid come before this range,
    // gradients and textures after it.
    return style >= Qt::Dense1Pattern && style <= Qt::DiagCrossPattern;
}

} // namespace

PdfPaintEngine::PdfPaintEngine(PdfDocument& document) : QPaintEngine(PdfFeatures()), mDocument(document) {}

void PdfPaintEngine::DidStartPage()
{
    // With no clip the new page already matches; a clip carried over from the page before has to
    // be written again.
    mClipWritten = !mClip;
    // An empty record makes the next fill write its colour, whatever it is.
    mFillWritten.reset();
    mOpacityWritten = 1;
    mSpacingWritten = 0;
    mFontWritten = {};
}

bool PdfPaintEngine::begin(QPaintDevice*)
{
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
    // Taken before the clip, which is mapped through it below.
    if (flags & DirtyTransform)
        mTransform = state.transform();
    if (flags & DirtyBrush)
        mBrush = state.brush();
    if (flags & DirtyOpacity)
        mOpacity = state.opacity();
    if (flags & DirtyHints)
        mSmooth = state.renderHints() & QPainter::SmoothPixmapTransform;
    if (flags & (DirtyClipRegion | DirtyClipPath)) {
        // The clip is kept in page coordinates, so later changes of the transform leave it where
        // it was set. A path is flattened to a polygon with whole coordinates.
        QRegion area = (flags & DirtyClipRegion)
                           ? mTransform.map(state.clipRegion())
                           : QRegion(mTransform.map(state.clipPath()).toFillPolygon().toPolygon(),
                                     state.clipPath().fillRule());
        switch (state.clipOperation()) {
        case Qt::NoClip:
            mClip.reset();
            break;
        case Qt::IntersectClip:
            // Without a clip the whole page shows, so the intersection is the new area itself.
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
    // Mapping here spares paths a matrix of their own: under a shift by 10, 20 the point 1, 2 is
    // written as 11, 22. The trailing space lets the operator follow directly.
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
    // Needs a saved state already open in the content, and leaves one open for the next change of
    // clip.
    out += "Q q\n";
    if (mClip) {
        // The region's rectangles form one path, so the clip is their union. An empty region does
        // not get here, as both callers turn back before.
        for (const QRect& rect : *mClip) {
            out += std::to_string(rect.x()) + ' ' + std::to_string(rect.y()) + ' ' + std::to_string(rect.width()) +
                   ' ' + std::to_string(rect.height()) + " re\n";
        }
        out += "W n\n";
    }
    mClipWritten = true;
    // Restoring the state also threw away the colour, opacity, spacing and font set since it was
    // saved. Were the records kept, the next drawing would leave out operators it needs.
    mFillWritten.reset();
    mOpacityWritten = 1;
    mSpacingWritten = 0;
    mFontWritten = {};
}

bool PdfPaintEngine::PrepareFill(const QColor& color, Qt::BrushStyle brushStyle)
{
    if (brushStyle == Qt::NoBrush || (mClip && mClip->isEmpty()))
        return false;
    // The clip goes first, as writing it discards the colour and opacity in force. All of this
    // must precede the path, since PDF allows no state operators between building a path and
    // painting it.
    WriteClip();
    std::string& out = Out();
    // Rounded to thousandths, so that nearly equal opacities share one name: half opacity on an
    // alpha of 128 out of 255 gives 0.251.
    const double opacity = std::round(mOpacity * color.alphaF() * 1000) / 1000;
    if (opacity != mOpacityWritten) {
        out += '/' + mDocument.OpacityName(opacity) + " gs\n";
        mOpacityWritten = opacity;
    }
    // Gradients and textures fall back to the brush's plain colour.
    const int style = IsPattern(brushStyle) ? brushStyle : Qt::SolidPattern;
    QRgba64 rgb = color.rgba64();
    // Opacity is written separately, so colours that differ only in alpha count as the same fill.
    rgb.setAlpha(0xFFFF);
    if (mFillWritten && mFillWritten->first == rgb && mFillWritten->second == style)
        return true;
    // A pattern takes its colour components through its own colour space, with the pattern's name
    // after them. Solid fills need no such step, as rg selects the RGB space itself.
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
    // Both operators close open subpaths themselves, so callers need not return to the starting
    // point.
    Out() += rule == Qt::OddEvenFill ? "f*\n" : "f\n";
}

void PdfPaintEngine::drawPath(const QPainterPath& path)
{
    // PrepareFill runs last in the test, so an empty path writes nothing at all.
    if (path.isEmpty() || !PrepareFill(mBrush.color(), mBrush.style()))
        return;
    AppendPath(path);
    Fill(path.fillRule());
}

void PdfPaintEngine::AppendPath(const QPainterPath& path)
{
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
            // A curve is one element followed by two data elements. One at index 4 takes its
            // points from 4, 5 and 6; the step of 2 and the loop's own then lead to 7.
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
        // A shift leaves width and height as they are, so the short rectangle operator will do.
        // Scaling, rotation or shearing needs the corners mapped one by one.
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
    // All rectangles are painted as one path, so a translucent colour is laid down once where they
    // overlap.
    Fill(Qt::WindingFill);
}

void PdfPaintEngine::drawRects(const QRect* rects, int count)
{
    for (int i = 0; i < count; ++i) {
        const QRectF rect(rects[i]);
        drawRects(&rect, 1);
    }
}

void PdfPaintEngine::drawPolygon(const QPointF* points, int count, PolygonDrawMode mode)
{
    // A polyline encloses nothing to fill.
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
    // Images need no fill colour and so bypass PrepareFill; the empty clip is ruled out here
    // instead.
    if (image.isNull() || target.isEmpty() || (mClip && mClip->isEmpty()))
        return;
    WriteClip();
    std::string& out = Out();
    // Written before the state is saved below, so that it still holds after the image and the
    // record stays true.
    if (mOpacity != mOpacityWritten) {
        out += '/' + mDocument.OpacityName(mOpacity) + " gs\n";
        mOpacityWritten = mOpacity;
    }
    // A part that starts or ends inside a pixel takes in the whole pixel: from 0.5 to 2.5 becomes
    // 0 to 3.
    const QRect part = source.toAlignedRect() & image.rect();
    const std::string name = mDocument.ImageName(part == image.rect() ? image : image.copy(part), mSmooth);
    out += "q ";
    // The matrix written last applies to the image first: the unit square goes onto the target,
    // and the target through the transform.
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
        // A target at 10, 20 of 100 by 50 gives 100 0 0 -50 10 70: the image's top edge lands at
        // 20 and its bottom edge at 70.
        AppendPdfNumber(out, value);
        out += ' ';
    }
    out += "cm /" + name + " Do Q\n";
}

void PdfPaintEngine::DrawText(const Text& text)
{
    // The painter hands its state over at its next drawing call; text is drawn outside those calls.
    syncState();
    // Marks the changes as taken, so that they are not applied again at the painter's next call.
    clearDirty(AllDirty);
    if (text.glyphs.empty() || !PrepareFill(text.ink, Qt::SolidPattern))
        return;
    PdfFont& font = mDocument.FontFor(text.face);
    // The shapes are painted as paths, and the text is then written invisibly over them, so that
    // it can still be selected. This comes before BT, as paths may not be built inside a text
    // object.
    if (!font.HasOutlines())
        DrawOutlines(text);
    std::string& out = Out();
    out += "BT ";
    // Font, size and character spacing outlast the text object, so they are written only when they
    // change.
    if (&font != mFontWritten.font || text.size != mFontWritten.size) {
        out += '/';
        out += font.ResourceName();
        out += ' ';
        AppendPdfNumber(out, text.size);
        out += " Tf ";
        mFontWritten = {&font, text.size};
    }
    if (!font.HasOutlines())
        out += "3 Tr ";
    out += TextMatrix();
    AppendPoint(QPointF(text.lefts.front(), text.baseline));
    out += "Tm ";
    // CommonSpacing reads the advances stored here, so this has to come first.
    MeasureGlyphs(text, font);
    const long long spacing = CommonSpacing(text);
    if (spacing != mSpacingWritten) {
        AppendPdfNumber(out, static_cast<double>(spacing) / 1000);
        out += " Tc ";
        mSpacingWritten = spacing;
    }
    out += "[(";
    // Each glyph takes at most its two bytes escaped and an adjustment between two brackets. The run is written
    // into a buffer kept between runs, which is not cleared for each.
    constexpr std::size_t kGlyphRoom = 4 + kPdfNumberSize + 4;
    // The buffer only grows. Of the room for a glyph, the first four bytes hold two escaped pairs,
    // the last four the brackets and spaces around an adjustment.
    if (mRunBytes.size() < text.glyphs.size() * kGlyphRoom)
        mRunBytes.resize(text.glyphs.size() * kGlyphRoom);
    char* next = mRunBytes.data();
    // Adjustments count in thousandths of the thousandths of the size.
    const double toUnits = 1e6 / text.size;
    // Turns a written adjustment back into points. The size must not be zero, as the line before
    // divides by it.
    const double fromUnits = text.size / 1e6;
    const double between = static_cast<double>(spacing) / 1000;
    double placed = text.lefts.front(); // where the viewer will put the next glyph
    for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
        // A gap too small to write is left to the next glyph, so that it never adds up.
        const long long adjustment = RoundedToWhole((placed - text.lefts[i]) * toUnits);
        // A positive number moves left. At size 10, a glyph wanted at 20.05 with the viewer at 20
        // gives -5000, written as -5, and placed moves on to 20.05.
        if (adjustment != 0) {
            *next++ = ')';
            *next++ = ' ';
            next = mAdjustments.Write(next, adjustment);
            *next++ = ' ';
            *next++ = '(';
            placed -= static_cast<double>(adjustment) * fromUnits;
        }
        const std::uint32_t glyph = mGlyphs[i];
        // Glyph codes take two bytes, the high one first.
        next = WriteStringByte(next, static_cast<unsigned char>(glyph >> 8));
        next = WriteStringByte(next, static_cast<unsigned char>(glyph));
        // Mirrors the viewer, which adds the character spacing after each glyph's width.
        placed += mAdvances[i] + between;
    }
    out.append(mRunBytes.data(), static_cast<std::size_t>(next - mRunBytes.data()));
    // The rendering mode outlasts the text object too; left at 3, later text would not show.
    out += font.HasOutlines() ? ")] TJ ET\n" : ")] TJ 0 Tr ET\n";
}

// Text space is turned upright again on the page's downward y.
const std::string& PdfPaintEngine::TextMatrix()
{
    // The second row is negated, so the identity becomes 1 0 0 -1. The shift is left out: runs
    // that differ only in position share the text, and DrawText appends the mapped origin.
    const QTransform turned(mTransform.m11(), mTransform.m12(), -mTransform.m21(), -mTransform.m22(), 0, 0);
    if (mTextMatrix.empty() || turned != mTextMatrixOf) {
        mTextMatrix.clear();
        for (const double value : {turned.m11(), turned.m12(), turned.m21(), turned.m22()}) {
            AppendPdfNumber(mTextMatrix, value);
            mTextMatrix += ' ';
        }
        mTextMatrixOf = turned;
    }
    return mTextMatrix;
}

void PdfPaintEngine::MeasureGlyphs(const Text& text, PdfFont& font)
{
    const std::size_t count = text.glyphs.size();
    mGlyphs.resize(count);
    mAdvances.resize(count);
    // Widths count in thousandths of the size: 500 at size 12 is 6 points.
    const double toPoints = text.size / 1000;
    for (std::size_t i = 0; i < count; ++i) {
        std::uint32_t glyph = text.glyphs[i];
        const double width = font.UseGlyph(glyph, i < text.characters.size() ? text.characters[i] : 0);
        // Stored after UseGlyph has run, so the run carries the number as that call left it.
        mGlyphs[i] = glyph;
        mAdvances[i] = width * toPoints;
    }
}

// Text set at whole points from fractional advances leaves most glyphs the same small gap short of or past the
// glyph before: that gap, in thousandths, as the run's character spacing leaves adjustments only where the
// rounding turns.
long long PdfPaintEngine::CommonSpacing(const Text& text) const
{
    struct Tally {
        long long spacing = 0;
        std::size_t count = 0;
    };
    std::array<Tally, kSpacingsTallied> tallies{};
    std::size_t used = 0;
    for (std::size_t i = 0; i + 1 < mAdvances.size(); ++i) {
        // Left edges at 0 and 6 with an advance of 5.88 give a spacing of 120. The last glyph has
        // no gap after it and is not counted.
        const long long spacing = RoundedToWhole((text.lefts[i + 1] - text.lefts[i] - mAdvances[i]) * 1000);
        auto* const found = std::find_if(tallies.begin(), tallies.begin() + used,
                                         [&](const Tally& tally) { return tally.spacing == spacing; });
        if (found != tallies.begin() + used)
            ++found->count;
        else if (used < tallies.size())
            tallies[used++] = Tally{spacing, 1};
    }
    // Starts from the spacing in force, so a run of one glyph changes nothing. On a tie the
    // spacing in force wins too, which saves an operator; otherwise the first one found stays.
    Tally best{mSpacingWritten, 0};
    for (std::size_t i = 0; i < used; ++i) {
        if (tallies[i].count > best.count || (tallies[i].count == best.count && tallies[i].spacing == mSpacingWritten))
            best = tallies[i];
    }
    return best.spacing;
}

void PdfPaintEngine::DrawOutlines(const Text& text)
{
    // Outlines come at the face's pixel size: from 1000 pixels to a size of 12 the scale is 0.012.
    const double scale = text.size / text.face.pixelSize();
    QPainterPath glyphs;
    for (std::size_t i = 0; i < text.glyphs.size(); ++i) {
        const QTransform place(scale, 0, 0, scale, text.lefts[i], text.baseline);
        glyphs.addPath(place.map(text.face.pathForGlyph(text.glyphs[i])));
    }
    // A run of spaces has no outlines. The colour was already written by PrepareFill in DrawText.
    if (glyphs.isEmpty())
        return;
    AppendPath(glyphs);
    Fill(Qt::WindingFill);
}

} // namespace Drawing
