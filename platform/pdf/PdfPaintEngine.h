// Turns a painter's fills, images and glyph runs into the content of PDF pages: text stays text,
// one text command a run, each glyph where the run placed it.
#pragma once

#include <QBrush>
#include <QPaintEngine>
#include <QRawFont>
#include <QRegion>
#include <QTransform>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Drawing {

class PdfDocument;

class PdfPaintEngine : public QPaintEngine {
public:
    explicit PdfPaintEngine(PdfDocument& document);

    // Glyphs on one base line, each at its own left, with the character each shows.
    struct Text {
        QRawFont face; // at any size
        double size = 12;
        QColor ink;
        double baseline = 0;
        std::vector<std::uint32_t> glyphs;
        std::vector<double> lefts;
        std::u32string characters;
    };
    // Draws the text in the painter's transform, clip and opacity. Text comes this way rather
    // than as a glyph run: the painter would hand an engine of ours the glyphs' places rounded and not
    // their characters.
    void DrawText(const Text& text);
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

private:
    std::string& Out();
    void AppendPoint(QPointF point);
    // Writes the clip, colour and opacity the next drawing needs, where they changed; false when
    // nothing would show.
    bool PrepareFill(const QColor& color, Qt::BrushStyle style);
    void WriteClip();
    void Fill(Qt::FillRule rule);
    void AppendPath(const QPainterPath& path);
    void DrawOutlines(const Text& text);

    PdfDocument& mDocument;
    QTransform mTransform;
    std::optional<QRegion> mClip; // on the page; none clips nothing
    QBrush mBrush;
    double mOpacity = 1;
    bool mSmooth = false;

    // What the page's graphics state holds now.
    bool mClipWritten = true;
    std::optional<std::pair<QRgba64, int>> mFillWritten; // colour and brush style
    double mOpacityWritten = 1;
};

} // namespace Drawing
