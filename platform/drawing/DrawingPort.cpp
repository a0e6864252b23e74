/*
 * Draws pen shapes, text and images through one QPainter per port, whose target is an image, a set
 * of PDF pages or a printer. Setters only change the port's state. Drawing calls turn their input
 * into an area or glyph positions and open a Painting, which first takes up moved shared pixels
 * and then gives the painter the current origin and clip; HiliteRegion edits the image's pixels
 * directly instead. Coordinates are local to the port, shifted by its origin. Paged ports gather
 * pages until Finish ends the painter and, where there is a file, commits it; no other call
 * commits.
 */
#include "platform/drawing/DrawingPort.h"

#include "Core/Common/files/OBAtomicFileWriter.h"
#include "Core/Common/base/OBException.h"
#include "Core/Common/strings/OBMacRoman.h"
#include "platform/drawing/DrawingFont.h"
#include "platform/pdf/PdfPaintDevice.h"
#include "platform/drawing/QtDrawing.h"

#include <QCoreApplication>
#include <QFile>
#include <QGlyphRun>
#include <QImage>
#include <QPageSize>
#include <QPainter>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPrinter>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>

namespace Drawing {

// The pointer that is set tells the kind of port: image, pdf or paged. Width and height are the
// port's own size and may be 0, while an image made here is at least 1 by 1 so that a painter can
// begin on it.
struct Port::Device {
    std::unique_ptr<QImage> image; // set for image ports
    std::function<SharedPixels()> shared; // image ports that draw where another owner says
    // The pixels taken up last; Follow compares the owner's answer with them to notice a change.
    SharedPixels followed;
    bool moved = false; // to other pixels since asked last
    // A printer job that goes to a file sets this too. It is reset after the commit, so a second
    // Finish finds nothing left to do.
    std::unique_ptr<OBAtomicFileWriter> file; // PDF ports: where Finish puts the pages
    std::unique_ptr<PdfPaintDevice> pdf;      // PDF ports: the pages until Finish
    std::unique_ptr<QPagedPaintDevice> paged; // the printer
    int width = 0;
    int height = 0;
    // Declared last so that it ends before its target goes.
    QPainter painter;
};

namespace {

// One byte in Mac OS Roman, so it is measured and drawn as a single glyph.
constexpr char kEllipsis = '\xC9';
// Widths summed glyph by glyph may drift by rounding; text that fits exactly must still fit.
constexpr double kFitTolerance = 1e-6;

// Not owned. Null makes GetPort fall back to the scratch port.
Port* gCurrentPort = nullptr;

// The two patterned brushes leave gaps between their marks, which is why Fill lays the back colour
// under them in Copy mode.
Qt::BrushStyle PatternStyle(PenPattern pattern)
{
    switch (pattern) {
    case PenPattern::Gray:
        return Qt::Dense4Pattern;
    case PenPattern::Hatch:
        return Qt::BDiagPattern;
    case PenPattern::Solid:
        break;
    }
    return Qt::SolidPattern;
}

// The mean of the three channels as a fraction of full intensity: 0x8000 in each gives 98304 /
// 196605, about 0.5. The cast makes the sum a floating-point one.
double BlendWeight(const Color& operation)
{
    return (double(operation.red) + operation.green + operation.blue) / (3.0 * 0xFFFF);
}

QRectF ToQRectF(const Rect& rect)
{
    return QRectF(rect.left, rect.top, rect.Width(), rect.Height());
}

// Nothing stops the edges from crossing: left 0 and right 3 inset by 2 give left 2 and right 1.
// The path builders therefore test the result before adding a shape.
Rect Inset(const Rect& rect, int dh, int dv)
{
    return Rect{rect.top + dv, rect.left + dh, rect.bottom - dv, rect.right - dh};
}

// Ring between an outline and the same outline inset by the pen.
QPainterPath Ring(const QPainterPath& outer, const QPainterPath& inner)
{
    // Under the odd-even rule a point inside both outlines counts twice and stays unfilled. An
    // empty inner path leaves the outer shape filled whole.
    QPainterPath ring = outer;
    ring.addPath(inner);
    ring.setFillRule(Qt::OddEvenFill);
    return ring;
}

// The oval sizes are diameters, so an oval of 16 gives corner radii of 8. Frames pass them less
// twice the pen, which can fall below zero: 16 - 20 = -4 is taken as 0 and gives square corners.
QPainterPath RoundRectPath(const Rect& rect, double ovalWidth, double ovalHeight)
{
    QPainterPath path;
    if (!rect.IsEmpty())
        path.addRoundedRect(ToQRectF(rect), std::max(ovalWidth, 0.0) / 2, std::max(ovalHeight, 0.0) / 2);
    return path;
}

QPainterPath EllipsePath(const Rect& rect)
{
    QPainterPath path;
    if (!rect.IsEmpty())
        path.addEllipse(ToQRectF(rect));
    return path;
}

QPainterPath RectPath(const Rect& rect)
{
    QPainterPath path;
    if (!rect.IsEmpty())
        path.addRect(ToQRectF(rect));
    return path;
}

// The convex hull of the pen's rectangle at both ends of a line.
QPainterPath SweptPen(QPointF from, QPointF to, int width, int height)
{
    std::array<QPointF, 8> corners{};
    std::size_t n = 0;
    // The pen hangs to the right of and below its position, so each end of the line adds the four
    // corners of a rectangle that starts there.
    for (const QPointF& end : {from, to})
        for (const QPointF& offset : {QPointF(0, 0), QPointF(width, 0), QPointF(width, height), QPointF(0, height)})
            corners[n++] = end + offset;
    // The hull is built by sweeping the points in order of x, then y; the sweep below depends on
    // this order.
    std::sort(corners.begin(), corners.end(), [](const QPointF& a, const QPointF& b) {
        return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
    });
    // The sign tells which way the path o, a, b turns; zero means that the three lie on one line
    // or that points coincide.
    auto cross = [](const QPointF& o, const QPointF& a, const QPointF& b) {
        return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
    };
    std::vector<QPointF> hull;
    // The first pass builds one side of the hull from left to right, the second the other side
    // from right to left. A 1 by 1 pen going from (0,0) to (10,0) gives (0,0), (11,0), (11,1),
    // (0,1): the line is 11 wide, since the pen also covers its end point.
    for (int pass = 0; pass < 2; ++pass) {
        const std::size_t start = hull.size();
        for (const QPointF& point : corners) {
            // Drops points that bend the wrong way, lie on an edge or are duplicates, as all are
            // when the line has no length. Counting from start keeps the second pass from removing
            // points of the first.
            while (hull.size() >= start + 2 && cross(hull[hull.size() - 2], hull.back(), point) <= 0)
                hull.pop_back();
            hull.push_back(point);
        }
        // The last point of each side is also the first of the other, so it is dropped here to
        // appear once.
        hull.pop_back();
        std::reverse(corners.begin(), corners.end());
    }
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(hull.begin(), hull.end())));
    path.closeSubpath();
    return path;
}

// A region's inner edge as wide and high as the pen.
QRegion RegionFrame(const QRegion& region, int width, int height)
{
    // A point is inner if the region also holds the points one pen width to its left and right and
    // one pen height above and below. With width 1 and columns 0 to 9, the shifted copies share
    // columns 1 to 8, so columns 0 and 9 remain as the frame.
    const QRegion inner = region.translated(width, 0) & region.translated(-width, 0) &
                          region.translated(0, height) & region.translated(0, -height);
    return region - inner;
}

// Lines of a text box: broken at carriage returns and line feeds, and after the last blank that
// lets a line fit; a word wider than the box is broken between characters.
std::vector<std::string_view> WrapLines(const Font& font, double size, std::string_view text, double width)
{
    // The lines are views into the text, which must outlive them. Each break character counts by
    // itself, and empty text gives one empty line.
    std::vector<std::string_view> lines;
    auto isBlank = [](char c) { return c == ' ' || c == '\t'; };
    std::size_t start = 0;
    // Reaching text.size() is allowed so that a break at the very end is followed by an empty last
    // line.
    while (start <= text.size()) {
        const std::size_t hardEnd = std::min(text.find_first_of("\r\n", start), text.size());
        std::size_t lineStart = start;
        // The body runs at least once, so that an empty stretch between two breaks still gives a
        // line.
        do {
            std::size_t end = lineStart;
            std::size_t lastBreak = std::string_view::npos;
            double lineWidth = 0;
            while (end < hardEnd) {
                const double advance = font.Advance(static_cast<unsigned char>(text[end]), size);
                // A blank never ends the line: it may hang over the edge. With advances of 6 and a
                // width of 15, "ab cd" reaches 18 with its blank, stops at "c" (24), and goes back
                // to the break after the blank, giving "ab " and "cd".
                if (!isBlank(text[end]) && lineWidth + advance > width + kFitTolerance)
                    break;
                lineWidth += advance;
                ++end;
                if (isBlank(text[end - 1]))
                    lastBreak = end;
            }
            // Stopped before the hard end, so the line is full. It is cut after its last blank if
            // it has one; otherwise it stays cut between characters. Either way end lies past
            // lineStart, which is what makes the loop finish.
            if (end < hardEnd) {
                if (lastBreak != std::string_view::npos)
                    end = lastBreak;
                else if (end == lineStart)
                    ++end; // not even one character fits: show it anyway rather than loop
            }
            lines.push_back(text.substr(lineStart, end - lineStart));
            lineStart = end;
        } while (lineStart < hardEnd);
        // Steps over the break character itself, which belongs to no line.
        start = hardEnd + 1;
    }
    return lines;
}

// Blanks that hang over the box edge would otherwise count in the line's width and shift centred
// and right-aligned text.
std::string_view WithoutTrailingBlanks(std::string_view line)
{
    while (!line.empty() && (line.back() == ' ' || line.back() == '\t'))
        line.remove_suffix(1);
    return line;
}

} // namespace

struct Port::Private {
    std::unique_ptr<Device> device;
    // What callers have asked for; the painter learns of the origin and clip only when the next
    // Painting opens.
    PortState state;

    // The origin and clip the painter holds. They are set only when they change: on a PDF page each change
    // writes the whole graphics state again.
    struct Applied {
        Point origin;
        Region clip;
    };
    // Empty when the painter's origin and clip can't be relied on, as after it begins on a new
    // image or page; the next Painting then sets both.
    std::optional<Applied> applied;

    // Opens a drawing call: the port's origin and clip over a clean painter state.
    class Painting {
    public:
        // The painter is fetched first because following shared pixels may begin it anew and widen
        // the clip, both of which must be settled before the origin and clip are applied.
        explicit Painting(Private& port) : mPainter(port.FollowedPainter())
        {
            port.ApplyOriginAndClip();
            // Modes, opacity and hints stay on the painter after a call, so an earlier Xor or
            // Blend fill would otherwise carry over into this one. Each is tested first, to set
            // only what differs.
            if (mPainter.compositionMode() != QPainter::CompositionMode_SourceOver)
                mPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            if (mPainter.opacity() != 1.0)
                mPainter.setOpacity(1.0);
            for (const QPainter::RenderHint hint : {QPainter::Antialiasing, QPainter::SmoothPixmapTransform}) {
                if (mPainter.testRenderHint(hint))
                    mPainter.setRenderHint(hint, false);
            }
        }
        QPainter& operator*() { return mPainter; }
        QPainter* operator->() { return &mPainter; }

    private:
        QPainter& mPainter;
    };

    // Before each use: the owner of shared pixels may have moved them, or made them again. Pixels taken anew start
    // white, as an image of the port's own does.
    void Follow()
    {
        if (!device->shared)
            return;
        const SharedPixels now = device->shared();
        if (now == device->followed)
            return;
        // Asked before the size changes below, since the test compares the clip with the present
        // bounds.
        const bool wholeClip = ClipIsWhole();
        // The painter has to end before the image it draws into is destroyed.
        TakeImage().reset();
        // An image built over given bits does not copy them, so the owner must keep them valid for
        // as long as it reports them. Without bits the port gets memory of its own.
        auto image = now.bits ? std::make_unique<QImage>(now.bits, now.width, now.height, now.bytesPerLine,
                                                         static_cast<QImage::Format>(now.format))
                              : std::make_unique<QImage>(std::max(now.width, 1), std::max(now.height, 1),
                                                         QImage::Format_RGB32);
        image->fill(Qt::white);
        device->followed = now;
        // Stays set until ImagePort::Follow reports it, so a move noticed during a drawing call
        // isn't lost.
        device->moved = true;
        DrawInto(std::move(image), now.width, now.height, wholeClip);
    }

    QPainter& FollowedPainter()
    {
        Follow();
        return device->painter;
    }

    // A clip that was the whole port stays the whole port as the port changes size, or nothing drawn outside an
    // update would show.
    bool ClipIsWhole() const { return state.clip == Region(Bounds()); }

    // Stops drawing into the image and hands it over.
    std::unique_ptr<QImage> TakeImage()
    {
        // The painter keeps no hold on the image afterwards, so the caller may copy from it or
        // destroy it. DrawInto must follow before anything is drawn again.
        device->painter.end();
        return std::move(device->image);
    }

    // Draws into the image from now on, the port taking the size given.
    void DrawInto(std::unique_ptr<QImage> image, int width, int height, bool wholeClip)
    {
        device->image = std::move(image);
        device->width = width;
        device->height = height;
        device->painter.begin(device->image.get());
        // A painter that has just begun has neither translation nor clip, whatever was applied
        // before.
        applied.reset();
        if (wholeClip)
            state.clip = Region(Bounds());
    }

    // In local coordinates the origin is the top left pixel: with the origin at h 10, v 20, a port
    // 100 wide and 50 high spans left 10 to right 110 and top 20 to bottom 70.
    Rect Bounds() const
    {
        return Rect{state.origin.v, state.origin.h, state.origin.v + device->height, state.origin.h + device->width};
    }

    void ApplyOriginAndClip()
    {
        if (applied && applied->origin == state.origin && applied->clip == state.clip)
            return;
        QPainter& painter = device->painter;
        // Local h equal to the origin's h lands on pixel column 0. The translation must come
        // before the clip, because the painter reads the clip region in the coordinates in force
        // when it is set.
        painter.setTransform(QTransform::fromTranslate(-state.origin.h, -state.origin.v));
        painter.setClipRegion(ToQRegion(state.clip));
        applied = Applied{state.origin, state.clip};
    }

    // Needs an active painter. Where the engine lacks these modes, Xor drawing falls back to plain
    // drawing in the fore colour.
    bool SupportsRasterOps()
    {
        return device->painter.paintEngine()->hasFeature(QPaintEngine::RasterOpModes);
    }

    // Fills an area, a path or a rectangle, with the pen's pattern in its mode.
    template <class Area>
    void Fill(const Area& area)
    {
        // Leaves before a Painting is opened, so an empty shape doesn't touch the painter.
        if (area.isEmpty())
            return;
        Painting painter(*this);
        const Qt::BrushStyle style = PatternStyle(state.pen.pattern);
        switch (state.pen.mode) {
        case TransferMode::Xor:
            if (SupportsRasterOps()) {
                // White combined by exclusive or inverts each pixel: 0x123456 becomes 0xEDCBA9,
                // and the same fill again brings 0x123456 back. The fore colour plays no part.
                painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
                FillArea(*painter, area, QBrush(Qt::white, style));
                return;
            }
            break;
        case TransferMode::Blend:
            // Opacity applies to the fill after the switch; the next Painting sets it back to 1.
            painter->setOpacity(BlendWeight(state.operation));
            break;
        case TransferMode::Copy:
            // Copy must cover everything beneath, so the pattern's gaps get the back colour first.
            // In Or mode the gaps keep what was there.
            if (style != Qt::SolidPattern)
                FillArea(*painter, area, ToQColor(state.back));
            break;
        case TransferMode::Or:
            break;
        }
        FillArea(*painter, area, QBrush(ToQColor(state.fore), style));
    }
    // Two overloads let Fill serve both kinds of area, a rectangle taking the quicker fillRect.
    static void FillArea(QPainter& painter, const QPainterPath& area, const QBrush& brush)
    {
        painter.fillPath(area, brush);
    }
    static void FillArea(QPainter& painter, const QRect& area, const QBrush& brush) { painter.fillRect(area, brush); }

    // The face of the text settings, looked up again only when they change: text is drawn a run at a time.
    const Font& CurrentFont() const
    {
        // Keeping the address is sound because faces live for the rest of the run. The size isn't
        // compared, since one Font serves all sizes.
        if (!face.font || face.family != state.text.family || face.face != state.text.face)
            face = {&Font::Get(state.text.family, state.text.face), state.text.family, state.text.face};
        return *face.font;
    }
    struct FaceFound {
        const Font* font = nullptr;
        std::string family;
        int face = 0;
    };
    // Mutable so that const calls such as TextWidth can fill it.
    mutable FaceFound face;
    // The characters at the pen, each at its position from it; the last position is where the text ends.
    void DrawGlyphs(std::string_view roman, const std::vector<double>& positions);
    bool HasGlyph(const Font& font, unsigned char byte) const;
    void DrawGlyphRun(const Font& font, std::string_view roman, const std::vector<double>& positions);
    void DrawPdfText(const Font& font, std::string_view roman, const std::vector<double>& positions,
                     const QColor& ink);
    PdfPaintEngine::Text pdfText; // kept between runs for its buffers
    // Whether each byte shows in the face and size drawn last, the glyph a PDF embeds for it and the character it
    // stands for: text is drawn a run at a time.
    struct PdfGlyphs {
        const Font* font = nullptr;
        double size = 0;
        std::array<bool, 256> drawn{};
        std::array<std::uint32_t, 256> glyph{};
        std::array<char32_t, 256> character{};
    } pdfGlyphs;
    const PdfGlyphs& PdfGlyphsOf(const Font& font);
    std::vector<double> positions; // likewise, of runs placed by the caller
};

Port::Port(std::unique_ptr<Device> device) : d(std::make_unique<Private>())
{
    // The device must be in place before the bounds are asked for, as they come from its size. The
    // clip starts as the whole port.
    d->device = std::move(device);
    d->state.clip = Region(GetBounds());
}

Port::~Port()
{
    // Keeps GetPort from returning a port that is gone.
    if (gCurrentPort == this)
        gCurrentPort = nullptr;
}

Port::Device& Port::GetDevice() const
{
    return *d->device;
}

// For when the target has changed under the painter: the next drawing call sends the origin and
// clip again even if they are the same.
void Port::ForgetPainterState()
{
    d->applied.reset();
}

Rect Port::GetBounds() const
{
    return d->Bounds();
}

// Unlike GetBounds, this ignores the origin and starts at 0, 0.
Rect Port::GetPortBounds() const
{
    return Rect{0, 0, d->device->height, d->device->width};
}

int Port::GetDepth() const
{
    return 32;
}

const PortState& Port::GetState() const
{
    return d->state;
}

// Replaces everything at once: origin, clip, pen, colours and text settings.
void Port::SetState(const PortState& state)
{
    d->state = state;
}

// The clip keeps its local coordinates, so on the target it moves along with everything drawn
// later.
void Port::SetOrigin(Point origin)
{
    d->state.origin = origin;
}

Point Port::GetOrigin() const
{
    return d->state.origin;
}

void Port::SetClip(const Region& clip)
{
    d->state.clip = clip;
}

const Region& Port::GetClip() const
{
    return d->state.clip;
}

// Leaves the pen's position and the colours as they are.
void Port::PenNormal()
{
    PenState& pen = d->state.pen;
    pen.width = pen.height = 1;
    pen.mode = TransferMode::Copy;
    pen.pattern = PenPattern::Solid;
}

// Negative sizes become 0. With either at 0, LineTo draws nothing but still moves the pen.
void Port::SetPenSize(int width, int height)
{
    d->state.pen.width = std::max(width, 0);
    d->state.pen.height = std::max(height, 0);
}

void Port::SetPenMode(TransferMode mode)
{
    d->state.pen.mode = mode;
}

void Port::SetPenPattern(PenPattern pattern)
{
    d->state.pen.pattern = pattern;
}

void Port::SetForeColor(Color color)
{
    d->state.fore = color;
}

void Port::SetBackColor(Color color)
{
    d->state.back = color;
}

// Used by Blend fills, which turn the mean of its channels into their opacity.
void Port::SetOperationColor(Color color)
{
    d->state.operation = color;
}

void Port::MoveTo(Point point)
{
    d->state.pen.h = point.h;
    d->state.pen.v = point.v;
}

void Port::LineTo(Point point)
{
    PenState& pen = d->state.pen;
    if (pen.width > 0 && pen.height > 0)
        d->Fill(SweptPen(QPointF(pen.h, pen.v), QPointF(point.h, point.v), pen.width, pen.height));
    // The pen moves even when nothing was drawn, and only after the fill, which starts from its
    // old position.
    MoveTo(point);
}

// The frame lies wholly within the rectangle, as thick as the pen on each side.
void Port::FrameRect(const Rect& rect)
{
    const PenState& pen = d->state.pen;
    d->Fill(Ring(RectPath(rect), RectPath(Inset(rect, pen.width, pen.height))));
}

void Port::PaintRect(const Rect& rect)
{
    // Filling only what the clip shows keeps a large fill behind a small update cheap.
    const Rect clip = d->state.clip.Bounds();
    // Only the clip's bounding box is used here; a clip with a more complex shape is still cut
    // exactly by the painter.
    const Rect shown{std::max(rect.top, clip.top), std::max(rect.left, clip.left), std::min(rect.bottom, clip.bottom),
                     std::min(rect.right, clip.right)};
    // An image fills a rectangle many times faster than the same rectangle as a path, to the same pixels; a PDF page
    // keeps the path it has always been given.
    if (d->device->pdf)
        d->Fill(RectPath(shown));
    else
        d->Fill(ToQRect(shown));
}

void Port::FrameOval(const Rect& rect)
{
    const PenState& pen = d->state.pen;
    d->Fill(Ring(EllipsePath(rect), EllipsePath(Inset(rect, pen.width, pen.height))));
}

void Port::PaintOval(const Rect& rect)
{
    d->Fill(EllipsePath(rect));
}

void Port::FrameRoundRect(const Rect& rect, int ovalWidth, int ovalHeight)
{
    const PenState& pen = d->state.pen;
    // The inner oval loses the pen on both sides, so the corner keeps an even thickness: an oval
    // of 16 with a pen of 2 gives radii of 8 outside and 6 inside.
    d->Fill(Ring(RoundRectPath(rect, ovalWidth, ovalHeight),
                 RoundRectPath(Inset(rect, pen.width, pen.height), ovalWidth - 2 * pen.width,
                               ovalHeight - 2 * pen.height)));
}

void Port::PaintRoundRect(const Rect& rect, int ovalWidth, int ovalHeight)
{
    d->Fill(RoundRectPath(rect, ovalWidth, ovalHeight));
}

void Port::FrameRegion(const Region& region)
{
    QPainterPath path;
    path.addRegion(RegionFrame(ToQRegion(region), d->state.pen.width, d->state.pen.height));
    d->Fill(path);
}

void Port::PaintRegion(const Region& region)
{
    Region shown = region;
    // The painter would clip anyway; cutting first leaves fewer rectangles in the path.
    shown.Intersect(d->state.clip);
    QPainterPath path;
    path.addRegion(ToQRegion(shown));
    d->Fill(path);
}

// Swaps two exact colours within the region and leaves all others alone, so calling it twice
// restores the image. Ports without an image are left unchanged.
void Port::HiliteRegion(const Region& region, Color highlight, Color background)
{
    // Comes first because it may replace the image and widen the clip, both of which are read
    // below.
    d->Follow();
    QImage* image = d->device->image.get();
    if (!image)
        return;
    Region area = region;
    area.Intersect(d->state.clip);
    // This bypasses the painter, so the clip and the origin are applied by hand to get from local
    // coordinates to pixels.
    area.Offset(-d->state.origin.h, -d->state.origin.v);
    const QRgb first = ToQColor(highlight).rgb();
    const QRgb second = ToQColor(background).rgb();
    // Cutting to the image's rectangle keeps each pixel access within range.
    for (const QRect& rect : ToQRegion(area) & image->rect()) {
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QRgb pixel = image->pixel(x, y);
                if (pixel == first)
                    image->setPixel(x, y, second);
                else if (pixel == second)
                    image->setPixel(x, y, first);
            }
        }
    }
}

void Port::SetTextFont(std::string_view family)
{
    d->state.text.family = family;
}

void Port::SetTextSize(double size)
{
    d->state.text.size = size;
}

void Port::SetTextFace(int face)
{
    d->state.text.face = face;
}

void Port::SetTextMode(TransferMode mode)
{
    d->state.text.mode = mode;
}

FontInfo Port::GetFontInfo() const
{
    return d->CurrentFont().Info(d->state.text.size);
}

double Port::TextWidth(std::string_view roman) const
{
    return d->CurrentFont().Width(roman, d->state.text.size);
}

void Port::DrawText(std::string_view roman)
{
    d->DrawGlyphs(roman, d->CurrentFont().Positions(roman, d->state.text.size));
}

// The lefts count from the pen, and there must be at least one per byte; any beyond that are
// ignored.
void Port::DrawTextAt(std::string_view roman, const std::vector<double>& lefts)
{
    // The code below reads the last byte and the last position, so there must be one.
    if (roman.empty())
        return;
    std::vector<double>& positions = d->positions;
    positions.assign(lefts.begin(), lefts.begin() + static_cast<std::ptrdiff_t>(roman.size()));
    const auto last = static_cast<unsigned char>(roman.back());
    // The end of the text isn't given, so it is the last left plus the last glyph's advance: lefts
    // 0 and 7 with an advance of 6 give 0, 7, 13, and the pen moves by 13.
    positions.push_back(positions.back() + d->CurrentFont().Advance(last, d->state.text.size));
    d->DrawGlyphs(roman, positions);
}

void Port::Private::DrawGlyphs(std::string_view roman, const std::vector<double>& positions)
{
    const Font& font = CurrentFont();
    const TextState& text = state.text;
    PenState& pen = state.pen;
    // Positions must hold at least one entry; for empty text that is the total width alone.
    const double width = positions.back();

    Painting painter(*this);
    QColor ink = ToQColor(state.fore);
    if (text.mode == TransferMode::Copy) {
        const FontInfo info = font.Info(text.size);
        // The pen's v is the baseline, so the background reaches up by the ascent and down by the
        // descent. It is painted before the glyphs, which it would otherwise cover.
        painter->fillRect(QRectF(pen.h, pen.v - info.ascent, width, info.ascent + info.descent),
                          ToQColor(state.back));
    } else if (text.mode == TransferMode::Xor && SupportsRasterOps()) {
        painter->setCompositionMode(QPainter::RasterOp_SourceXorDestination);
        // White ink inverts what lies beneath, as in Fill; the underline uses it too.
        ink = Qt::white;
    }
    if (device->pdf) {
        DrawPdfText(font, roman, positions, ink);
    } else {
        if (!painter->testRenderHint(QPainter::TextAntialiasing))
            painter->setRenderHint(QPainter::TextAntialiasing, true);
        painter->setPen(ink);
        DrawGlyphRun(font, roman, positions);
    }
    // One unit high, one below the baseline and one short of the text's width, which for very
    // narrow text is held at 0.
    if (text.face & kUnderlineFace)
        painter->fillRect(QRectF(pen.h, pen.v + 1, std::max(width - 1, 0.0), 1), ink);
    // Comes last, since the background, glyphs and underline all start from the old position. The
    // next run continues where this one ends.
    pen.h += width;
}

// Whether the byte is drawn: a control byte has no glyph.
bool Port::Private::HasGlyph(const Font& font, unsigned char byte) const
{
    // Either test is enough: a mark with a glyph but no advance is drawn, and so is a byte with an
    // advance whose glyph index is 0.
    return font.Advance(byte, state.text.size) != 0 || font.GlyphIndex(byte) != 0;
}

void Port::Private::DrawGlyphRun(const Font& font, std::string_view roman, const std::vector<double>& positions)
{
    QList<quint32> glyphs;
    QList<QPointF> places;
    glyphs.reserve(static_cast<qsizetype>(roman.size()));
    places.reserve(static_cast<qsizetype>(roman.size()));
    for (std::size_t i = 0; i < roman.size(); ++i) {
        const auto byte = static_cast<unsigned char>(roman[i]);
        if (!HasGlyph(font, byte))
            continue;
        glyphs.push_back(font.GlyphIndex(byte));
        // Indexed by the byte's place in the text, so skipped bytes don't shift the glyphs after
        // them. The pen is already added, which is why the run is drawn at 0, 0.
        places.push_back(QPointF(state.pen.h + positions[i], state.pen.v));
    }
    if (glyphs.isEmpty())
        return;
    QGlyphRun run;
    run.setRawFont(font.RawFontAt(state.text.size));
    run.setGlyphIndexes(glyphs);
    run.setPositions(places);
    device->painter.drawGlyphRun(QPointF(0, 0), run);
}

// PDF text is handed to the writer whole, with its characters and exact places, past the painter's glyph runs.
void Port::Private::DrawPdfText(const Font& font, std::string_view roman, const std::vector<double>& positions,
                                const QColor& ink)
{
    PdfPaintEngine::Text& run = pdfText;
    // Sized for every byte and cut to the glyphs shown: cheaper than growing for each glyph.
    run.glyphs.resize(roman.size());
    run.lefts.resize(roman.size());
    run.characters.resize(roman.size());
    const PdfGlyphs& shown = PdfGlyphsOf(font);
    std::size_t count = 0;
    // Count never runs ahead of i, so writes stay within the buffers.
    for (std::size_t i = 0; i < roman.size(); ++i) {
        const auto byte = static_cast<unsigned char>(roman[i]);
        if (!shown.drawn[byte])
            continue;
        run.glyphs[count] = shown.glyph[byte];
        run.lefts[count] = state.pen.h + positions[i];
        run.characters[count] = shown.character[byte];
        ++count;
    }
    if (count == 0)
        return;
    run.glyphs.resize(count);
    run.lefts.resize(count);
    run.characters.resize(count);
    run.face = font.EmbeddedFace();
    run.size = state.text.size;
    run.baseline = state.pen.v;
    // Passed along with the run because the painter's pen isn't set for PDF text.
    run.ink = ink;
    device->pdf->Engine().DrawText(run);
}

const Port::Private::PdfGlyphs& Port::Private::PdfGlyphsOf(const Font& font)
{
    // Whether a byte is drawn depends on the size through its advance, so the size is part of the
    // key. The null font at the start makes the first call fill the tables.
    if (pdfGlyphs.font != &font || pdfGlyphs.size != state.text.size) {
        pdfGlyphs.font = &font;
        pdfGlyphs.size = state.text.size;
        // An int counter, because an unsigned char would wrap from 255 to 0 and never end the
        // loop.
        for (int byte = 0; byte < 256; ++byte) {
            const auto code = static_cast<unsigned char>(byte);
            pdfGlyphs.drawn[code] = HasGlyph(font, code);
            pdfGlyphs.glyph[code] = font.EmbeddedGlyphIndex(code);
            pdfGlyphs.character[code] = OBMacRoman::ToCodePoint(code);
        }
    }
    return pdfGlyphs;
}

// With ten glyphs of 6, an ellipsis of 6 and a width of 40, the text's 60 doesn't fit; the room is
// 34 and five glyphs are kept. Cut in the middle, that is three before the ellipsis and two after
// it.
Truncation Port::TruncateText(std::string_view roman, double width, TruncationPlace place) const
{
    const Font& font = d->CurrentFont();
    const double size = d->state.text.size;
    if (font.Width(roman, size) <= width + kFitTolerance)
        return Truncation{std::string(roman), false};
    // Can be negative when even the ellipsis is too wide; then nothing is kept and the result is
    // the ellipsis alone.
    const double room = width - font.Advance(static_cast<unsigned char>(kEllipsis), size);
    const std::vector<double> head = font.Positions(roman, size);
    // The width of the last n bytes, by subtracting two positions rather than measuring again; n =
    // 0 gives 0.
    auto tailWidth = [&](std::size_t n) { return head.back() - head[roman.size() - n]; };
    auto fits = [&](std::size_t kept) {
        // In the middle an odd byte goes to the head. Elsewhere the head takes all that is kept
        // and the tail is empty.
        const std::size_t headLength = place == TruncationPlace::Middle ? (kept + 1) / 2 : kept;
        return head[headLength] + tailWidth(kept - headLength) <= room + kFitTolerance;
    };
    std::size_t kept = 0;
    // One more byte lengthens either the head or the tail and shortens neither, so the first count
    // that doesn't fit ends the search.
    while (kept < roman.size() && fits(kept + 1))
        ++kept;
    const std::size_t headLength = place == TruncationPlace::Middle ? (kept + 1) / 2 : kept;
    std::string result(roman.substr(0, headLength));
    result += kEllipsis;
    // With no tail this starts at the very end of the text, which substr allows and answers with
    // an empty view.
    result += roman.substr(roman.size() - (kept - headLength));
    return Truncation{result, true};
}

void Port::TextBox(std::string_view roman, const Rect& rect, TextJustification justification)
{
    const Font& font = d->CurrentFont();
    const double size = d->state.text.size;
    const FontInfo info = font.Info(size);
    // The whole state is put back at the end, so the caller's pen and clip are unchanged by the
    // lines drawn.
    const PortState saved = d->state;
    Region clip(rect);
    // Lines below the box are still drawn, but the clip hides them; the caller's own clip stays in
    // force.
    clip.Intersect(saved.clip);
    d->state.clip = clip;
    int baseline = rect.top + info.ascent;
    for (const std::string_view line : WrapLines(font, size, roman, rect.Width())) {
        const std::string_view shown = WithoutTrailingBlanks(line);
        // A line of 60 in a box of 100 has a slack of 40: centred it starts 20 in, right-aligned
        // 40 in. For a line wider than the box it is negative, and a centred line sticks out
        // equally on both sides.
        const double slack = rect.Width() - font.Width(shown, size);
        double left = rect.left;
        if (justification == TextJustification::Center)
            left += slack / 2;
        else if (justification == TextJustification::Right)
            left += slack;
        // Set anew for each line because DrawText moves the pen. It is set directly, without
        // MoveTo, as left may be fractional.
        d->state.pen.h = left;
        d->state.pen.v = baseline;
        DrawText(shown);
        baseline += info.ascent + info.descent + info.leading;
    }
    d->state = saved;
}

// Wraps as TextBox does, so the two agree on the number of lines. Empty text counts as one, and
// the leading after the last line is included: three lines with ascent 9, descent 3 and leading 1
// give 39.
int Port::TextBoxHeight(std::string_view roman, int width) const
{
    const Font& font = d->CurrentFont();
    const FontInfo info = font.Info(d->state.text.size);
    const auto lines = WrapLines(font, d->state.text.size, roman, width).size();
    return static_cast<int>(lines) * (info.ascent + info.descent + info.leading);
}

void Port::DrawPicture(int pictureID, const Rect& rect)
{
    const QString path =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../resources/pictures/%1.png").arg(pictureID);
    // A picture that can't be loaded gives a null image, for which DrawImage does nothing.
    DrawImage(QImage(path), rect);
}

void Port::DrawImage(const QImage& image, const Rect& rect)
{
    if (image.isNull())
        return;
    Private::Painting painter(*d);
    // Set after the Painting is opened, which turns this hint off; it smooths an image scaled to
    // the rectangle.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter->drawImage(ToQRectF(rect), image);
}

void Port::CopyBits(const Port& source, const Rect& sourceRect, const Rect& destination)
{
    // Opening the Painting follows only the destination's pixels, so the source has to be followed
    // separately.
    source.d->Follow();
    const QImage* image = source.d->device->image.get();
    // The source must be an image port; PDF and printer ports hold no pixels to read.
    OB_ASSERT(image != nullptr, "platform/drawing/DrawingPort.cpp");
    const Point sourceOrigin = source.d->state.origin;
    // The image is addressed in pixels, so the source's origin is taken off by hand. The
    // destination stays local, as the painter translates it.
    const QRect from = ToQRect(sourceRect).translated(-sourceOrigin.h, -sourceOrigin.v);
    Private::Painting painter(*d);
    // Replaces the destination's pixels instead of blending over them. If the two rectangles
    // differ in size the image is scaled without smoothing.
    painter->setCompositionMode(QPainter::CompositionMode_Source);
    painter->drawImage(ToQRect(destination), *image, from);
}

// The device is built in full, with its painter already begun, before the base constructor takes
// it and reads its size.
ImagePort::ImagePort(int width, int height) : Port([&] {
    auto device = std::make_unique<Device>();
    device->width = std::max(width, 0);
    device->height = std::max(height, 0);
    device->image = std::make_unique<QImage>(std::max(device->width, 1), std::max(device->height, 1),
                                             QImage::Format_RGB32);
    device->image->fill(Qt::white);
    device->painter.begin(device->image.get());
    return device;
}())
{
}

void ImagePort::Resize(int width, int height)
{
    // Must be asked before the size changes, as in Follow.
    const bool wholeClip = d->ClipIsWhole();
    const std::unique_ptr<QImage> kept = d->TakeImage();
    auto image = std::make_unique<QImage>(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image->fill(Qt::white);
    // The old pixels stay at the top left, cut or surrounded by white. This temporary painter ends
    // with the statement, before the port's own begins on the same image.
    QPainter(image.get()).drawImage(0, 0, *kept);
    d->DrawInto(std::move(image), std::max(width, 0), std::max(height, 0), wholeClip);
}

void ImagePort::DrawInto(std::function<SharedPixels()> source)
{
    GetDevice().shared = std::move(source);
    // Switches at once instead of at the next drawing call. It also clears the moved flag, so this
    // first switch isn't reported later.
    Follow();
}

bool ImagePort::Follow()
{
    d->Follow();
    // Tells of any move since the last time it was asked, including one first noticed by a drawing
    // call, and then clears the flag.
    return std::exchange(GetDevice().moved, false);
}

// The point is local and must lie within the image once the origin is taken off.
Color ImagePort::PixelAt(Point local) const
{
    d->Follow();
    const Point origin = GetOrigin();
    return FromQColor(GetDevice().image->pixelColor(local.h - origin.h, local.v - origin.v));
}

// The reference holds only until the image is replaced, by Resize or by following moved pixels.
const QImage& ImagePort::GetImage() const
{
    d->Follow();
    return *GetDevice().image;
}

QImage& ImagePort::GetImage()
{
    d->Follow();
    return *GetDevice().image;
}

namespace {

// The owner may read and write, others only read.
constexpr std::uint32_t kNewFileMode = 0644;

} // namespace

void PagedPort::SetSheet(Device& device, double pageWidth, double pageHeight, const PageMargins& margins)
{
    if (device.paged) {
        // An exact match keeps the size as given, without swapping it for a standard one close to
        // it.
        const QPageSize size(QSizeF(pageWidth, pageHeight), QPageSize::Point, QString(), QPageSize::ExactMatch);
        const QMarginsF edges(margins.left, margins.top, margins.right, margins.bottom);
        device.paged->setPageLayout(QPageLayout(size, QPageLayout::Portrait, edges, QPageLayout::Point));
    }
    // The port covers the area within the margins. Rounding up keeps a partial last unit inside
    // the bounds: 595.3 less two margins of 36 is 523.3, giving 524.
    device.width = static_cast<int>(std::ceil(pageWidth - margins.left - margins.right));
    device.height = static_cast<int>(std::ceil(pageHeight - margins.top - margins.bottom));
}

void PagedPort::NewPage()
{
    Device& device = GetDevice();
    if (device.pdf)
        device.pdf->NewPage();
    else
        device.paged->newPage();
    // The new page needs the origin and clip set again, though they haven't changed.
    ForgetPainterState();
}

PdfPort::PdfPort(const std::string& path, double pageWidth, double pageHeight, const PageMargins& margins)
    : PagedPort([&] {
          auto device = std::make_unique<Device>();
          device->file = std::make_unique<OBAtomicFileWriter>(path);
          device->pdf = std::make_unique<PdfPaintDevice>(pageWidth, pageHeight, margins.left, margins.top,
                                                         margins.right, margins.bottom);
          SetSheet(*device, pageWidth, pageHeight, margins);
          if (!device->painter.begin(device->pdf.get()))
              throw OBFileException("The PDF file \"" + path + "\" could not be created.");
          return device;
      }())
{
}

// Without Finish the pages are never written out; the painter is only ended while its target still
// exists.
PdfPort::~PdfPort()
{
    if (GetDevice().painter.isActive())
        GetDevice().painter.end();
}

void PdfPort::Finish()
{
    Device& device = GetDevice();
    if (!device.file)
        return;
    // Ending the painter completes the drawing before the pages are turned into bytes. The test
    // for an active painter lets Finish be called again after a later step has failed.
    if (device.painter.isActive() && !device.painter.end())
        throw OBFileException(std::string("The PDF file could not be written."));
    const std::string bytes = device.pdf->Write();
    device.file->Write(bytes.data(), bytes.size());
    device.file->SetPermissions(kNewFileMode);
    device.file->Commit(OBFileReplace::kExisting);
    // Marks the file as done, so that further calls return at once.
    device.file.reset();
}

PrinterPort::PrinterPort(const Job& job, double pageWidth, double pageHeight, const PageMargins& margins)
    : PagedPort([&] {
          auto device = std::make_unique<Device>();
          auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
          if (!job.printerName.empty())
              printer->setPrinterName(QString::fromStdString(job.printerName));
          printer->setDocName(QString::fromStdString(job.title));
          // At 72 dots per inch one device unit is one point, the unit of the page size and
          // margins.
          printer->setResolution(72);
          // Without a positive first page no range is set.
          if (job.firstPage > 0)
              printer->setFromTo(job.firstPage, job.lastPage);
          printer->setCopyCount(std::max(job.copies, 1));
          if (!job.outputFile.empty()) {
              // Written beside the file and put in place at Finish, so that a dropped job leaves it as it was.
              device->file = std::make_unique<OBAtomicFileWriter>(job.outputFile);
              printer->setOutputFormat(QPrinter::PdfFormat);
              // The path is in bytes in the file system's encoding and is decoded to the string
              // the printer takes.
              printer->setOutputFileName(QFile::decodeName(device->file->GetTemporaryPath().c_str()));
          }
          device->paged = std::move(printer);
          // The sheet is laid out before the painter begins, so that the first page already has
          // it.
          SetSheet(*device, pageWidth, pageHeight, margins);
          if (!device->painter.begin(device->paged.get()))
              throw OBException("The printer did not accept the job \"" + job.title + "\".", 0);
          return device;
      }())
{
}

PrinterPort::~PrinterPort()
{
    // A job dropped before Finish must not reach the printer half printed.
    Device& device = GetDevice();
    if (device.painter.isActive()) {
        // Must come before the painter ends, since ending it would send the job. The cast holds
        // because this class sets paged to a QPrinter.
        static_cast<QPrinter&>(*device.paged).abort();
        device.painter.end();
    }
}

void PrinterPort::Finish()
{
    Device& device = GetDevice();
    // Ending the painter hands over the job, which is all a job without a file needs. With a file
    // the printer has by then written to the temporary path, so only permissions and commit
    // remain.
    if (device.painter.isActive() && !device.painter.end())
        throw OBException(std::string("The job could not be sent to the printer."), 0);
    if (!device.file)
        return;
    device.file->SetPermissions(kNewFileMode);
    device.file->Commit(OBFileReplace::kExisting);
    device.file.reset();
}

// Never null, so callers can measure and draw before a port has been set.
Port& GetPort()
{
    return gCurrentPort ? *gCurrentPort : ScratchPort();
}

// The port stays the caller's; if it is destroyed while current, its destructor clears the
// pointer.
void SetPort(Port* port)
{
    gCurrentPort = port;
}

Port& ScratchPort()
{
    // Made on first use and shared by all callers, so font or pen settings changed on it stay for
    // the next one.
    static ImagePort scratch(1, 1);
    return scratch;
}

} // namespace Drawing
