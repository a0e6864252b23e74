// Turns a painter's fills, images and glyph runs into the content of PDF pages: text stays text,
// one text command a run, each glyph where the run placed it.
#pragma once

#include <QBrush>
#include <QGlyphRun>
#include <QPaintEngine>
#include <QRegion>
#include <QTransform>

#include <optional>
#include <string>

namespace Drawing {

class PdfDocument;
class PdfFont;

class PdfPaintEngine : public QPaintEngine {
public:
    explicit PdfPaintEngine(PdfDocument& document);

    // The next glyph run the painter draws, with the character each glyph shows: the painter hands an
    // engine of ours only its glyphs' positions rounded, and not their characters.
    void SetNextRun(const QGlyphRun& run, std::u32string characters);
    // The page's content starts from the default graphics state.
    void DidStartPage();

    bool begin(QPaintDevice* device) override;
    bool end() override;
    Type type() const override { return QPaintEngine::User; }
    void updateState(const QPaintEngineState& state) override;

    void drawPath(const QPainterPath& path) override;
    void drawRects(const QRectF* rects, int count) override;
    void drawRects(const QRect* rects, int count) override;
    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override;
    void drawPixmap(const QRectF& target, const QPixmap& pixmap, const QRectF& source) override;
    void drawImage(const QRectF& target, const QImage& image, const QRectF& source,
                   Qt::ImageConversionFlags flags) override;
    void drawTextItem(const QPointF& origin, const QTextItem& item) override;

private:
    std::string& Out();
    void AppendPoint(QPointF point);
    // Writes the clip, colour and opacity the next drawing needs, where they changed; false when
    // nothing would show.
    bool PrepareFill(const QBrush& brush);
    void WriteClip();
    void Fill(Qt::FillRule rule);
    void WriteRun(const QGlyphRun& run, const std::u32string& characters);
    void WriteGlyphs(PdfFont& font, double size, const QGlyphRun& run, const std::u32string& characters,
                     qsizetype first, qsizetype end);

    PdfDocument& mDocument;
    QTransform mTransform;
    std::optional<QRegion> mClip; // on the page; none clips nothing
    QBrush mBrush;
    QColor mPenColor;
    double mOpacity = 1;
    bool mSmooth = false;

    // What the page's graphics state holds now.
    bool mClipWritten = true;
    std::optional<std::pair<QRgba64, int>> mFillWritten; // colour and brush style
    double mOpacityWritten = 1;

    std::optional<std::pair<QGlyphRun, std::u32string>> mNextRun;
};

} // namespace Drawing
